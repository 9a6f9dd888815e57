import { assert, Key } from './helpers.mjs';

const GAMES = ['Yo nunca', 'La papa', 'Concentrados', 'Ruleta', 'Que soy'];

test('splash, then the menu with its five games and the banner; Escape closes and it starts again', async ({ page }) => {
  await page.open();
  assert.equal(await page.scene(), 'Splash');
  const t0 = Date.now();
  await page.untilScene('Menu', 9000);
  assert.ok(Date.now() - t0 > 3500, `the splash stays its 5.2 s (went after ${Date.now() - t0} ms)`);
  for (const name of GAMES) assert.ok(await page.js((n) => !!__wk.button(n), name), name);
  await page.until(() => __wk.shown(document.querySelector('[data-ad="banner"]')), [], { max: 3000, what: 'the banner' });

  await page.key(Key.ESCAPE);
  await page.until(() => __wk.shown(document.getElementById('closed')), [], { max: 2000, what: 'the closed screen' });
  await page.click('Volver a jugar');
  await page.untilScene('Splash', 2000);
  assert.equal(await page.js(() => localStorage.getItem('LaunchCount')), '2');
});

test('the site installs its service worker and opens again with its server down', async ({ page, serve }) => {
  const own = await serve(); // a server of its own, to take down
  try {
    await page.open('adload=0.5&adfail=0', own.base);
    await page.until(() => navigator.serviceWorker.ready.then((r) => r.active?.state === 'activated'), [],
      { max: 15000, what: 'the service worker to be active' });
    await page.driver.navigate().refresh();
    await page.until(() => navigator.serviceWorker.controller, [], { max: 10000, what: 'the page to be controlled by the service worker' });
    const keys = await page.until(() => caches.keys().then((k) => k.length && k), [], { max: 5000, what: 'the cache' });
    assert.match(keys.join(), /^quepinta-/);
  } finally {
    own.stop();
  }
  await page.open('adload=0.5&adfail=0', own.base);
  assert.equal(await page.js(() => !!navigator.serviceWorker.controller), true, 'served by the service worker');
  await page.toMenu();
  await page.click('Yo nunca');
  await page.untilScene('Yo nunca intro', 2000);
});
