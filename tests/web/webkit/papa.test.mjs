import { assert } from './helpers.mjs';

// The fuse is drawn between 90 and 240 s and the page has no way to shorten
// it, so this checks that it burns and then blows the bomb with its button.

// The free end of the fuse, which burns first.
const fuse = () => __wk.obj('mecha-4').getBoundingClientRect().height;

// Keeps every text the challenge line shows, frame by frame.
const watchLine = () => {
  window.__seen = [];
  new MutationObserver(() => {
    const t = __wk.text('instructionsText');
    if (__seen.at(-1) !== t) __seen.push(t);
  }).observe(__wk.obj('instructionsText'), { subtree: true, childList: true, characterData: true });
};

test('La papa: the fuse burns, challenges change, the bomb blows, and the next round counts 3, 2, 1, 0', async ({ page }) => {
  await page.open();
  await page.toMenu();
  await page.click('La papa');
  await page.untilScene('La papa');
  const rules = await page.until(() => __wk.text('instructionsText'), [], { max: 2000, what: 'the rules' });

  await page.click('¡Prendé la mecha!');
  await page.until(() => !!__wk.button('¡Hecho!'), [], { max: 8000, what: 'the round to start after the intro' });
  const first = await page.text('instructionsText');
  assert.notEqual(first, rules);
  assert.match(first, /\.$/, 'a challenge');
  await page.click('¡Hecho!');
  await page.until((f) => __wk.text('instructionsText') !== f, [first], { max: 2000, what: 'the next challenge' });

  // Burning: the spark is lit and the fuse's free end burns away.
  await page.untilShown('chispa');
  const end = await page.js(fuse);
  await page.until(`() => (${fuse})() < ${end} - 1`, [], { max: 12000, what: `the end of the fuse (${end} px) to burn down` });

  await page.click('Explotar ya');
  await page.untilShown('FinalGif', 2000);
  assert.equal(await page.shown('papa'), false, 'the bomb is gone');
  const frames = await page.until(() => {
    (window.__frames ||= new Set()).add(__wk.obj('FinalGif').innerHTML);
    return __wk.shown(__wk.obj('FinalImage')) && __frames.size;
  }, [], { max: 6000, what: 'the final picture after the clip' });
  assert.ok(frames >= 3, `the clip plays frame by frame (${frames} seen)`);

  await page.js(watchLine);
  await page.click('¡Otra vuelta!');
  assert.equal(await page.shown('FinalImage'), false);
  assert.equal(await page.text('BigButton'), 'ESPERA');
  await page.until(() => !!__wk.button('¡Hecho!'), [], { max: 10000, what: 'the next round to start' });
  const seen = await page.js(() => __seen);
  assert.deepEqual(seen.slice(0, 4), ['3', '2', '1', '0'], seen.join(' | '));
  assert.match(seen.at(-1), /\.$/, 'with its first challenge');
  assert.equal(await page.shown('papa'), true);
  assert.equal(await page.shown('chispa'), true, 'the fuse burns again');
});
