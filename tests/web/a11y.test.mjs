import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { assert, open, obj, button, run, toMenu, dismissRateUs, until } from './helpers.mjs';
import { walk, reopen, skip, playMany } from './walk.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core on every screen the walk reaches, once colour changes have run
// their course. The page's policy allows only its own scripts, so this
// phone lets the checker in.
test('axe-core finds no accessibility violation on any screen', async ({ base, phone }) => {
  const context = await phone({ width: 390, height: 844 }, { bypassCSP: true });
  const found = [];
  let screens = 0;
  await walk(context, base, async (screen, page) => {
    screens++;
    await page.evaluate(() => Promise.all(document.getAnimations().filter((a) => a instanceof CSSTransition).map((a) => a.finished)));
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
    const checking = page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }).then((r) =>
      r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
    // axe waits on timers, and the page's clock only moves when told.
    let done = false;
    checking.finally(() => { done = true; }).catch(() => {});
    while (!done) await page.clock.runFor(20);
    for (const v of await checking) found.push(`${screen}: ${v}`);
    // The players' own statements: a named list, a tab stop itself only while it holds no row to delete.
    if (screen.startsWith('yonunca-list')) {
      const stop = await page.getByRole('region', { name: 'Tus frases' }).getAttribute('tabindex');
      assert.equal(stop, screen === 'yonunca-list-empty' ? '0' : null, screen);
    }
  }, { longRound: true });
  assert.ok(screens >= 33, `${screens} screens`);
  assert.deepEqual(found, [], found.join('\n'));
});

test('Yo nunca categories say whether they are on; the bomb is named by what it shows', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Yo nunca').click();
  await run(page, 60);
  const pressed = (name) => page.getByRole('button', { name, exact: true }).getAttribute('aria-pressed');
  assert.equal(await pressed('Barderos'), 'true');
  await button(page, 'Barderos').click();
  await run(page, 60);
  assert.equal(await pressed('Barderos'), 'false');
  assert.equal(await pressed('Sexuales'), 'true');

  await page.goto(page.url());
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'La papa').click();
  await run(page, 60);
  await button(page, '¡Prendé la mecha!').click();
  await run(page, 2500);
  const bum = page.getByRole('button', { name: /^¡BUM!/ });
  assert.equal(await bum.textContent(), '¡BUM!');
  await bum.click();
  await run(page, 300);
  assert.ok(await page.getByRole('img', { name: '¡Explotó!' }).isVisible());
  assert.ok(await obj(page, 'FinalGif').isVisible());
});

// Every text the page's live region takes, in order: what a screen reader
// says. A text written twice (emptied between) is said twice.
function listen() {
  window.__heard = [];
  let last = '';
  new MutationObserver(() => {
    const text = document.querySelector('[aria-live]')?.textContent.trim() ?? '';
    if (text && text !== last) window.__heard.push(text);
    last = text;
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

test('a screen reader hears each card, challenge and result as it shows, and never the word on the forehead', async ({ context, base }) => {
  await context.addInitScript(listen);
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  const heard = () => page.evaluate(() => window.__heard.splice(0)); // what was said since the last look
  const text = async (name) => (await obj(page, name).textContent()).trim();
  const tap = async (name, ms = 100) => { await button(page, name).click(); await run(page, ms); };
  const region = page.locator('[aria-live]');
  assert.equal(await region.count(), 1, 'one live region');
  assert.equal(await region.getAttribute('aria-live'), 'polite');
  assert.deepEqual(await region.evaluate((el) => {
    const b = el.getBoundingClientRect();
    return [!!el.closest('#world'), b.width <= 1 && b.height <= 1, getComputedStyle(el).pointerEvents];
  }), [false, true, 'none'], 'outside the screens, unseen, never tapped');
  assert.deepEqual(await heard(), [], 'the splash and the menu say nothing');

  await tap('Yo nunca');
  await tap('¡A jugar!', 800);
  const cards = [await text('text')];
  for (let i = 0; i < 3; i++) {
    await tap('Siguiente', 600);
    cards.push(await text('text'));
  }
  assert.equal(new Set(cards).size, 4);
  assert.deepEqual(await heard(), cards, 'Yo nunca: every card');

  await reopen(page);
  await tap('La papa');
  const said = [await text('instructionsText')]; // the rules, on the screen as it opens
  await tap('¡Prendé la mecha!', 2500);
  said.push(await text('instructionsText'));
  for (let i = 0; i < 2; i++) {
    await tap('¡Hecho!', 300);
    said.push(await text('instructionsText'));
  }
  assert.equal(new Set(said).size, 4);
  assert.deepEqual(await heard(), said, 'La papa: the rules, then every challenge');

  await reopen(page);
  await tap('Concentrados');
  await tap('Cuenta atrás');
  await tap('2 jugadores');
  await page.keyboard.down('1');
  await page.keyboard.down('2');
  await run(page, 1500);
  await page.keyboard.up('2');
  await run(page, 300);
  await page.keyboard.up('1');
  await run(page, 2400);
  assert.ok(await obj(page, 'endPanel').isVisible());
  assert.deepEqual(await heard(), [await text('finishedText')], 'Concentrados: who drinks');

  // The result is a dialog: the region is not behind it.
  await reopen(page);
  await tap('Ruleta');
  await tap('¡Comenzar!');
  const results = [];
  for (let i = 0; i < 2; i++) {
    await tap('¡Girar!', 7000);
    assert.ok(await obj(page, 'endCanvas').isVisible());
    results.push(await text('prenda'));
    assert.equal(await region.evaluate((el) => !!el.closest('[inert]')), false);
    await tap('Continuar');
  }
  assert.deepEqual(await heard(), results, 'Ruleta: each result');

  // Two rounds that end alike: the same end said twice; the words, never.
  await reopen(page);
  await tap('Que soy', 200);
  await tap('Elegir categoría');
  await tap('Animales', 200);
  const words = [], ends = [];
  for (let round = 0; round < 2; round++) {
    await page.keyboard.press('ArrowRight');
    assert.ok(await until(page, () => obj(page, 'InGameText').isVisible(), { max: 10000 }), `round ${round + 1} starts`);
    for (let i = 0; i < 2; i++) {
      words.push(await text('InGameText'));
      await page.keyboard.down('ArrowDown'); // passed
      await run(page, 100);
      await page.keyboard.up('ArrowDown');
      await run(page, 100);
    }
    words.push(await text('InGameText'));
    await skip(page, 61000);
    assert.ok(await obj(page, 'EndGamePanel').isVisible());
    ends.push(await text('EndGameText'));
    await tap('Siguiente jugador', 300);
  }
  assert.equal(new Set(words).size, 6, words.join(', '));
  assert.equal(ends[0], ends[1]);
  assert.deepEqual(await heard(), ends, 'Que soy: the end of each round');
});

// With the keyboard (or a switch): Tab reaches the rundown, the keys scroll it.
test('the rundown of a long Que soy round takes the focus and scrolls by keyboard', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Que soy').click();
  await run(page, 200);
  await button(page, 'Elegir categoría').click();
  await run(page, 100);
  await button(page, 'Animales').click();
  await run(page, 200);
  await playMany(page);
  await run(page, 500);
  const list = page.getByRole('region', { name: 'Palabras de la ronda' });
  assert.equal(await list.getAttribute('data-object'), 'Palabras');
  const [top, room] = await list.evaluate((el) => [el.scrollTop, el.scrollHeight - el.clientHeight]);
  assert.ok(top === 0 && room > 100, `below the fold: ${room} px`);

  const focused = () => list.evaluate((el) => el === document.activeElement);
  for (let i = 0; i < 12 && !(await focused()); i++) await page.keyboard.press('Tab');
  assert.ok(await focused(), 'Tab reaches the rundown');
  // Scrolling glides in the browser's own time, not the page's clock.
  const scrolled = async (past) => {
    for (let i = 0; i < 40; i++) {
      const now = await list.evaluate((el) => el.scrollTop);
      if (now > past) { await new Promise((r) => setTimeout(r, 300)); return list.evaluate((el) => el.scrollTop); }
      await new Promise((r) => setTimeout(r, 50));
    }
    return past;
  };
  for (const key of ['ArrowDown', 'PageDown', 'End']) { // each from the top
    await list.evaluate((el) => { el.scrollTop = 0; });
    await page.keyboard.press(key);
    const now = await scrolled(0);
    assert.ok(now > 0, `${key}: ${now}`);
    if (key === 'End') assert.ok(Math.abs(now - room) <= 1, `End reaches the last word: ${now} of ${room}`);
  }
  assert.ok(await focused(), 'the keys leave the focus where it is');
});
