// Shared steps of the browser tests.
import assert from 'node:assert/strict';
import { problemsOnScreen } from './layout-checks.mjs';

export { assert };

// Opens the game with Playwright's clock installed (time moves only when told),
// as a returning player who said once they are 18 or over (`adult: false`: a
// phone that never answered the menu's question).
export async function open(context, base, query = 'nosw&adload=0.5&adfail=0', { adult = true } = {}) {
  if (adult) await context.addInitScript(() => { try { localStorage.setItem('Mayor18', '1'); } catch { /* storage off */ } });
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

// Waits out the splash; a first launch says yes to the game for adults.
export async function toMenu(page) {
  await run(page, 5300);
  assert.equal(await scene(page), 'Menu');
  await acceptAdults(page);
}

export async function acceptAdults(page) {
  if (await obj(page, 'AvisoEdad').isVisible()) {
    await button(page, 'Tengo 18 o más').click();
    await run(page, 50);
  }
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

const games = [
  ['Yo nunca', 'Yo nunca intro'],
  ['La papa', 'La papa'],
  ['Concentrados', 'Concentrados intro'],
  ['Ruleta', 'Ruleta intro'],
  ['Que soy', 'Que soy intro'],
];

// The first visit installs the site; then, with no network, a reload still
// starts the game, every game opens and plays, and the page's policy (meta
// tag or header) is never violated. Returns the first visit's response.
export async function playsOffline(context, base) {
  await context.addInitScript(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(e.violatedDirective + ' ' + e.blockedURI));
  });
  const page = await context.newPage();
  const response = await page.goto(base + '?adload=0.5&adfail=0');
  await page.waitForFunction(() => navigator.serviceWorker?.controller || navigator.serviceWorker?.ready.then(() => true));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload(); // now controlled by the service worker
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  await context.setOffline(true);
  await page.clock.install();
  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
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
  return response; // of the first visit, from the network
}

// What the layout checks find on the screen as it is now (layout-checks.mjs).
export const layoutProblems = (page) => page.evaluate(problemsOnScreen);

// On the players' screen: each name typed, Enter after each.
export async function typeNames(page, names) {
  const input = page.getByRole('textbox', { name: 'Nombre del jugador' });
  for (const n of names) {
    await input.fill(n);
    await input.press('Enter');
    await run(page, 20);
  }
}

// From the splash: the group typed on the players' screen, back on the menu.
export async function groupOnMenu(page, names) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Jugadores').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Jugadores');
  await typeNames(page, names);
  await button(page, 'Listo').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Menu');
}
