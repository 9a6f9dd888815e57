// Text that shrinks to its box ("fit"): the size it is given is the largest
// that fits, its full size or else whole pixels from 7 up, on the smallest
// phone and a tall one, for names and forfeits of every length.
import { assert, open, scene, button, obj, run, until, groupOnMenu } from './helpers.mjs';

// In the page: the size a text was given, and the largest at which it fits
// its box, tried one size at a time from the top.
const sizes = (page, name, full) => page.evaluate(([name, full]) => {
  const el = document.querySelector(`[data-object="${name}"]`), cap = el.querySelector('.cap'), given = el.style.fontSize;
  const cs = getComputedStyle(el), px = parseFloat;
  const w = el.clientWidth - px(cs.paddingLeft) - px(cs.paddingRight), h = el.clientHeight - px(cs.paddingTop) - px(cs.paddingBottom);
  const fits = (size) => {
    el.style.fontSize = size + 'px';
    return cap.offsetWidth <= w + 0.5 && cap.offsetHeight <= h + 0.5;
  };
  let best = 7;
  if (fits(full)) best = full;
  else for (let size = Math.ceil(full) - 1; size > 7; size--) if (fits(size)) { best = size; break; }
  el.style.fontSize = given;
  return { given: parseFloat(given), best, text: cap.textContent };
}, [name, full]);

// The wheel's turn, the result's name and its forfeit, at their full sizes.
const TEXTS = [['Turno', 84 / 3], ['Jugador', 66 / 3], ['prenda', 58 / 3]];

test('fitted text takes the largest size that fits, for names and forfeits of every length', async ({ base, phone }) => {
  const found = [];
  let shrunk = 0;
  for (const [width, height] of [[320, 568], [390, 844]]) {
    const page = await open(await phone({ width, height }), base);
    await groupOnMenu(page, ['WWWWWWWWWWWWWWWW', 'Lu', 'Mariano Andrés', 'MMMMMMMMMMMMMMMM']);
    await button(page, 'Ruleta').click();
    await run(page, 50);
    await button(page, '¡Comenzar!').click();
    await run(page, 100);
    assert.equal(await scene(page), 'Ruleta');
    for (let round = 0; round < 6; round++) {
      const check = async (name, full) => {
        const s = await sizes(page, name, full);
        if (Math.abs(s.given - s.best) > 0.01) found.push(`${width}×${height} ${name} "${s.text}": ${s.given} px, fits at ${s.best} px`);
        if (s.given < full - 0.01) shrunk++;
      };
      await check(...TEXTS[0]);
      await button(page, '¡Girar!').click();
      await run(page, 1000);
      assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 6000 }), 'the wheel stops');
      await run(page, 100);
      for (const t of TEXTS.slice(1)) await check(...t);
      await button(page, 'Continuar').click();
      await run(page, 100);
    }
  }
  assert.deepEqual(found, [], found.join('\n'));
  assert.ok(shrunk >= 6, `long names and forfeits were shrunk (${shrunk} times)`);
});
