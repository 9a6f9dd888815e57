import { assert, Key } from './helpers.mjs';

// The slots' texts and centres, and which slot's icon is angularly nearest the
// pointer's tip seen from the wheel's centre (both, within a hair of a line).
const wheel = () => {
  const mid = (el) => { const b = el.getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; };
  const rueda = __wk.obj('Rueda');
  const tip = __wk.obj('Aguja').getBoundingClientRect();
  const [cx, cy] = mid(rueda);
  const up = Math.atan2(tip.bottom - cy, tip.left + tip.width / 2 - cx);
  const slots = [...Array(8).keys()].map((k) => {
    const el = rueda.querySelector(`[data-object="${k}"]`);
    const [x, y] = mid(el);
    const d = Math.atan2(y - cy, x - cx) - up;
    return { text: (el.getAttribute('aria-label') || '').trim(), at: [Math.round(x), Math.round(y)], off: Math.abs(Math.atan2(Math.sin(d), Math.cos(d))) };
  });
  const order = [...slots.keys()].sort((a, b) => slots[a].off - slots[b].off);
  const edge = slots[order[1]].off - slots[order[0]].off < (3 * Math.PI) / 180;
  return { texts: slots.map((s) => s.text), places: slots.map((s) => s.at), candidates: edge ? order.slice(0, 2) : [order[0]] };
};

test('Ruleta: the wheel turns, stops, the panel shows the forfeit under the pointer, continue plays on', async ({ page }) => {
  await page.open();
  await page.toMenu();
  await page.click('Ruleta');
  await page.click('¡Comenzar!');
  await page.untilScene('Ruleta');
  const before = await page.until(`() => { const w = (${wheel})(); return w.texts.every((t) => t && t.length > 2) && w; }`,
    [], { max: 2000, what: 'eight filled slots' });

  await page.click('¡Girar!');
  const turning = await page.until((first) => {
    const b = __wk.obj('Rueda').querySelector('[data-object="0"]').getBoundingClientRect();
    return Math.hypot(b.left - first[0], b.top - first[1]) > 5;
  }, [before.places[0]], { max: 2000, what: 'the wheel to turn' });
  assert.ok(turning);
  assert.equal(await page.shown('endCanvas'), false, 'no result while it turns');
  await page.untilShown('endCanvas', 8000);
  const rest = await page.js(wheel);
  const forfeit = await page.text('prenda');
  assert.ok(forfeit.length > 2, 'a forfeit');
  assert.ok(rest.candidates.some((k) => rest.texts[k] === forfeit),
    `panel "${forfeit}", under the pointer ${rest.candidates.map((k) => rest.texts[k])}`);

  await page.click('Continuar');
  await page.untilHidden('endCanvas', 2000);
  assert.deepEqual((await page.js(wheel)).places, rest.places, 'the wheel stays where it stopped');
  assert.ok(await page.js(() => !!__wk.button('¡Girar!')), 'ready for the next spin');
  await page.key(Key.ESCAPE);
  await page.untilScene('Menu');
});
