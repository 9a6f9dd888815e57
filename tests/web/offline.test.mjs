import { assert, button, run, playsOffline, acceptAdults } from './helpers.mjs';

test('installed once, every game opens with no network, under the page policy', async ({ context, base }) => {
  await playsOffline(context, base);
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
  await acceptAdults(page);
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
