import { assert, open, scene, button, obj, run, toMenu, until, dismissRateUs } from './helpers.mjs';

async function toWheel(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Ruleta');
}

// What the page shows of the wheel: each slot's text (its accessible name),
// where its icon is, and the slot under the pointer's tip, found by geometry:
// the icon angularly nearest to the tip as seen from the wheel's centre.
const wheel = (page) => page.evaluate(() => {
  const mid = (el) => { const b = el.getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; };
  const rueda = document.querySelector('[data-object="Rueda"]');
  const tip = document.querySelector('[data-object="Aguja"]').getBoundingClientRect();
  const [cx, cy] = mid(rueda);
  const up = Math.atan2(tip.bottom - cy, tip.left + tip.width / 2 - cx);
  const texts = [], places = [];
  let under = -1, best = Infinity, near = -1, second = Infinity;
  for (let k = 0; k < 8; k++) {
    const el = rueda.querySelector(`[data-object="${k}"]`);
    const [x, y] = mid(el);
    texts.push(el.getAttribute('aria-label'));
    places.push([Math.round(x * 10), Math.round(y * 10)]);
    const d = Math.atan2(y - cy, x - cx) - up;
    const off = Math.abs(Math.atan2(Math.sin(d), Math.cos(d)));
    if (off < best) { second = best; near = under; best = off; under = k; }
    else if (off < second) { second = off; near = k; }
  }
  // Within a hair of the line between two slots the pointer touches both.
  const edge = second - best < (3 * Math.PI) / 180;
  return { texts, places, under, candidates: edge ? [under, near] : [under] };
});

test('spin to rest: the panel shows the slot under the pointer, continue redraws only it', async ({ context, base }) => {
  const page = await open(context, base);
  await toWheel(page);
  assert.ok((await wheel(page)).texts.every((t) => t && t.length > 0), 'eight filled slots');
  let redrawn = 0;
  for (let round = 0; round < 3; round++) {
    await button(page, '¡Girar!').click();
    await run(page, 1000);
    assert.ok(await obj(page, 'endCanvas').isHidden(), 'no result while it turns');
    assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 6000 }), 'stops within 5.5 s');
    const rest = await wheel(page);
    const shown = await obj(page, 'prenda').textContent();
    const played = rest.candidates.filter((k) => rest.texts[k] === shown);
    assert.ok(played.length > 0, `round ${round}: panel "${shown}", slots ${rest.candidates.map((k) => rest.texts[k])}`);

    await button(page, 'Continuar').click();
    await run(page, 100);
    assert.ok(await obj(page, 'endCanvas').isHidden());
    const after = await wheel(page);
    assert.deepEqual(after.places, rest.places, 'the wheel stays where it stopped');
    for (let k = 0; k < 8; k++) if (!played.includes(k)) assert.equal(after.texts[k], rest.texts[k], `slot ${k}`);
    if (played.some((k) => after.texts[k] !== rest.texts[k])) redrawn++;
    await run(page, 1000);
    assert.ok(await obj(page, 'endCanvas').isHidden(), 'one result per stop');
  }
  assert.ok(redrawn >= 1, 'the played slot gets a new forfeit');
  await page.keyboard.press('Escape');
  await run(page, 50);
  assert.equal(await scene(page), 'Menu');
});
