import { assert, scene, button, run, dismissRateUs } from './helpers.mjs';

const games = [
  ['Yo nunca', 'Yo nunca intro'],
  ['La papa', 'La papa'],
  ['Concentrados', 'Concentrados intro'],
  ['Ruleta', 'Ruleta intro'],
  ['Que soy', 'Que soy intro'],
];

test('installed once, every game opens with no network, under the page policy', async ({ context, base }) => {
  await context.addInitScript(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(e.violatedDirective + ' ' + e.blockedURI));
  });
  const page = await context.newPage();
  await page.goto(base + '?adload=0.5&adfail=0');
  await page.waitForFunction(() => navigator.serviceWorker?.controller || navigator.serviceWorker?.ready.then(() => true));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload(); // now controlled by the service worker
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  await context.setOffline(true);
  await page.clock.install();
  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await run(page, 5300);
  assert.equal(await scene(page), 'Menu');
  await dismissRateUs(page);
  for (const [name, first] of games) {
    await button(page, name).click();
    await run(page, 50);
    assert.equal(await scene(page), first, name);
    await page.keyboard.press('Escape');
    await run(page, 50);
    if ((await scene(page)) !== 'Menu') { // screens without a back key have a back button
      await button(page, 'Volver').click();
      await run(page, 50);
    }
    assert.equal(await scene(page), 'Menu', 'back from ' + name);
  }
  // And a game plays: a few Yo nunca deals.
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, '¡A jugar!').click();
  await run(page, 50);
  const first = await page.locator('[data-object="text"]').textContent();
  assert.ok(first.length > 0);
  assert.deepEqual(await page.evaluate(() => window.__violations), []);
});

test('game screens keep the display awake, again after the page comes back', async ({ context, base }) => {
  await context.addInitScript(() => {
    window.__locks = 0;
    const sentinel = () => { const t = new EventTarget(); t.release = async () => t.dispatchEvent(new Event('release')); return t; };
    Object.defineProperty(navigator, 'wakeLock', { value: { request: async () => { window.__locks++; return (window.__lock = sentinel()); } } });
  });
  const page = await context.newPage();
  await page.clock.install();
  await page.goto(base + '?nosw');
  await page.waitForFunction(() => window.__qp);
  await run(page, 5300);
  assert.equal(await page.evaluate(() => window.__locks), 0, 'the menu lets the screen sleep');
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, '¡A jugar!').click();
  await run(page, 100);
  assert.equal(await page.evaluate(() => window.__locks), 1);
  // The browser drops the lock when the page is hidden; it is taken again when visible.
  await page.evaluate(() => window.__lock.release());
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await run(page, 50);
  assert.equal(await page.evaluate(() => window.__locks), 2);
});
