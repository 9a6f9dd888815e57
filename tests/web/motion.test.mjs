import { assert, open, obj, button, run, toMenu, dismissRateUs } from './helpers.mjs';

// The phone's "reduce motion" setting: what moves for show keeps still (the
// page's animations, the core's animations for show), what moves for the game
// moves as ever. Without it, the show is all there.

// The CSS animations on an element (its pseudo-elements and children too)
// and its own animation-name.
const cssMotion = (page, selector) => page.evaluate((selector) => {
  const el = document.querySelector(selector);
  return {
    running: el.getAnimations({ subtree: true }).filter((a) => a.playState === 'running').length,
    name: getComputedStyle(el).animationName,
    after: getComputedStyle(el, '::after').animationName,
  };
}, selector);

// What the core drew of each named object over `count` frames `ms` apart:
// the distinct inline transforms (turn and scale) and places, while shown.
async function watch(page, names, { count = 20, ms = 50 } = {}) {
  const seen = Object.fromEntries(names.map((n) => [n, { transforms: new Set(), places: new Set() }]));
  for (let i = 0; i < count; i++) {
    const now = await page.evaluate((names) => names.map((n) => {
      const el = document.querySelector(`[data-object="${n}"]`);
      return el && getComputedStyle(el).display !== 'none' ? [el.style.transform, `${el.style.left} ${el.style.top}`] : null;
    }), names);
    names.forEach((n, k) => {
      if (!now[k]) return;
      seen[n].transforms.add(now[k][0]);
      seen[n].places.add(now[k][1]);
    });
    await run(page, ms);
  }
  return seen;
}

async function reopen(page) {
  await page.goto(page.url());
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
}

async function toPapaRound(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'La papa').click();
  await run(page, 100);
}

const still = (seen, name, what = 'transforms') => assert.ok(seen[name][what].size === 1,
  `${name} keeps still: ${[...seen[name][what]].join(' | ')}`);
const moves = (seen, name, what = 'transforms', at = 3) => assert.ok(seen[name][what].size >= at,
  `${name} moves: ${[...seen[name][what]].join(' | ')}`);

test('with reduced motion nothing shakes, pulses or zooms for show; the wheel still turns and Concentrados\' number still falls', async ({ base, phone }) => {
  const context = await phone({ width: 390, height: 844 }, { reducedMotion: 'reduce' });
  const page = await open(context, base);
  await run(page, 300);
  for (const logo of ['.boot-logo', '[data-object="Logo"]']) // the page's splash and the game's beneath it
    assert.deepEqual(await cssMotion(page, logo), { running: 0, name: 'none', after: 'none' }, logo);

  // La papa: the bomb waiting, lit, burning; the red button; the blast.
  await toPapaRound(page);
  const parts = ['papa', 'Background', 'Figura', 'destello', 'chispa', 'mano-der'];
  const waiting = await watch(page, parts, { count: 10, ms: 200 });
  still(waiting, 'papa');
  still(waiting, 'mano-der');
  await button(page, '¡Prendé la mecha!').click();
  const lit = await watch(page, parts, { count: 60, ms: 50 }); // the zoom, the fuse catching, the round
  for (const part of parts) still(lit, part);
  for (const part of ['papa', 'Background', 'Figura']) still(lit, part, 'places');
  assert.ok(await button(page, '¡BUM! Explotar ya').isVisible());
  assert.ok(await obj(page, 'ExplodeCaption').isVisible());
  assert.deepEqual(await cssMotion(page, '[data-object="Explodebutton"]'), { running: 0, name: 'none', after: 'none' });
  await button(page, '¡BUM! Explotar ya').click();
  const blast = await watch(page, ['FinalGif'], { count: 16, ms: 40 });
  assert.deepEqual([...blast.FinalGif.transforms], [''], 'the clip shows at its own size');
  still(blast, 'FinalGif', 'places');

  // The wheel is the game: it turns.
  await reopen(page);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 100);
  await button(page, '¡Girar!').click();
  moves(await watch(page, ['Rueda'], { count: 10, ms: 100 }), 'Rueda');

  // So is Concentrados' number, falling while every finger rests.
  await reopen(page);
  await button(page, 'Concentrados').click();
  await run(page, 50);
  await button(page, 'Cuenta atrás').click();
  await run(page, 50);
  await button(page, '2 jugadores').click();
  await run(page, 100);
  await page.keyboard.down('1');
  await page.keyboard.down('2');
  await run(page, 300);
  const numbers = [];
  for (let i = 0; i < 5; i++) {
    numbers.push(+(await page.locator('[data-object="Jugador 1"] [data-object="TimeText"]').textContent()));
    await run(page, 200);
  }
  assert.ok(numbers.every((n, i) => i === 0 || n < numbers[i - 1]), `it falls: ${numbers}`);
});

test('without reduced motion the show is all there: the logo pulses, the bomb breathes, jumps and trembles, the clip shakes; the phone\'s setting is followed as it changes', async ({ context, base }) => {
  const page = await open(context, base);
  await run(page, 300);
  const boot = await cssMotion(page, '.boot-logo');
  assert.equal(boot.name, 'boot');
  assert.ok(boot.running >= 1);
  assert.equal((await cssMotion(page, '[data-object="Logo"]')).name, 'pulse');

  await toPapaRound(page);
  moves(await watch(page, ['papa'], { count: 10, ms: 200 }), 'papa');
  await button(page, '¡Prendé la mecha!').click();
  const lit = await watch(page, ['papa', 'Background', 'destello'], { count: 60, ms: 50 });
  for (const part of ['papa', 'Background', 'destello']) moves(lit, part);
  const ring = await cssMotion(page, '[data-object="Explodebutton"]');
  assert.equal(ring.after, 'papa-late');
  assert.ok(ring.running >= 1);

  // Switched on now, the trembling stops; off again, it trembles on. (The
  // browser tells the page at its next rendering, in real time.)
  const setting = async (reducedMotion) => {
    await page.emulateMedia({ reducedMotion });
    await page.waitForTimeout(200);
    await run(page, 50);
  };
  await setting('reduce');
  still(await watch(page, ['papa'], { count: 10, ms: 100 }), 'papa');
  await setting('no-preference');
  moves(await watch(page, ['papa'], { count: 10, ms: 100 }), 'papa');

  await button(page, '¡BUM! Explotar ya').click();
  const blast = await watch(page, ['FinalGif'], { count: 16, ms: 40 });
  moves(blast, 'FinalGif');
  moves(blast, 'FinalGif', 'places');
  assert.ok([...blast.FinalGif.transforms].some((t) => /scale\(1\.[34]/.test(t)), [...blast.FinalGif.transforms].join(' | '));
});
