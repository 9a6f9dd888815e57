// Shared steps of the browser tests.
import assert from 'node:assert/strict';

export { assert };

// Opens the game with Playwright's clock installed (time moves only when told).
export async function open(context, base, query = 'nosw&adload=0.5&adfail=0') {
  const page = await context.newPage();
  await page.clock.install();
  await page.goto(base + '?' + query);
  await page.waitForFunction(() => window.__qp);
  return page;
}

export const scene = (page) => page.locator('#stage').getAttribute('data-scene');
export const obj = (page, name) => page.locator(`[data-object="${name}"]`).first();
export const button = (page, name) => page.getByRole('button', { name, exact: true }).first();

export async function run(page, ms) { await page.clock.runFor(ms); }

export async function toMenu(page) {
  await run(page, 5300);
  assert.equal(await scene(page), 'Menu');
}

export async function until(page, predicate, { step = 100, max = 20000 } = {}) {
  for (let t = 0; t < max; t += step) {
    if (await predicate()) return true;
    await run(page, step);
  }
  return false;
}

// The rate-us pop-up shows on the third launch of a profile; set it aside.
export async function dismissRateUs(page) {
  if (await obj(page, 'RateUsPopUp').isVisible()) {
    await button(page, 'Más tarde').click();
    await run(page, 50);
  }
}
