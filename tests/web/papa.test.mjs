import { assert, open, scene, button, obj, run, toMenu, until } from './helpers.mjs';

const text = async (page, name) => (await obj(page, name).textContent()).trim();
const shown = (page, name) => obj(page, name).isVisible();

test('a whole round: the fuse burns down, the bomb blows, and the replay counts 3, 2, 1, 0', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await button(page, 'La papa').click();
  await run(page, 100);
  assert.equal(await scene(page), 'La papa');
  const rules = await text(page, 'instructionsText');

  await button(page, '¡Prendé la mecha!').click();
  assert.ok(await until(page, () => button(page, '¡Hecho!').isVisible(), { max: 5000 }), 'the round starts after the intro');
  const first = await text(page, 'instructionsText');
  assert.notEqual(first, rules);
  assert.match(first, /\.$/);
  assert.ok(await button(page, '¡BUM! Explotar ya').isVisible()); // named by what it shows first
  await button(page, '¡Hecho!').click();
  await run(page, 20);
  assert.notEqual(await text(page, 'instructionsText'), first, 'the next challenge');

  // The fuse burns down from its free end, the spark riding along (no fuse is under 90 s).
  await run(page, 1000); // the figure is back from the zoom
  const spark = await obj(page, 'chispa').boundingBox();
  const end = await obj(page, 'mecha-4').boundingBox();
  await run(page, 60000);
  assert.ok((await obj(page, 'chispa').boundingBox()).y > spark.y + 8, 'the spark went down the fuse');
  assert.ok((await obj(page, 'mecha-4').boundingBox()).height < end.height / 3, 'the end of the fuse burnt away');

  // It is drawn up to 240 s; the clip lasts at least 1 s.
  assert.ok(await until(page, () => shown(page, 'FinalGif'), { step: 500, max: 245000 }), 'it blew up');
  assert.ok(await obj(page, 'papa').isHidden());
  const frames = new Set();
  assert.ok(await until(page, async () => {
    if (await shown(page, 'FinalGif')) frames.add(await obj(page, 'FinalGif').innerHTML());
    return shown(page, 'FinalImage');
  }, { step: 50, max: 3000 }), 'the final image after the clip');
  assert.ok(frames.size >= 3, `the clip plays frame by frame (${frames.size} seen)`);

  await button(page, '¡Otra vuelta!').click();
  assert.ok(await obj(page, 'FinalImage').isHidden());
  assert.equal(await text(page, 'BigButton'), 'ESPERA');
  const seen = [];
  assert.ok(await until(page, async () => {
    const t = await text(page, 'instructionsText');
    if (seen.at(-1) !== t) seen.push(t);
    return button(page, '¡Hecho!').isVisible();
  }, { step: 50, max: 8000 }), 'the next round starts');
  // The page keeps running between the two reads above: read the text again.
  const now = await text(page, 'instructionsText');
  if (seen.at(-1) !== now) seen.push(now);
  assert.deepEqual(seen.slice(0, 4), ['3', '2', '1', '0']);
  assert.match(seen.at(-1), /\.$/, `with its first challenge: ${JSON.stringify(seen)}`);
  assert.ok(await obj(page, 'papa').isVisible());
  assert.ok(await obj(page, 'chispa').isVisible(), 'the fuse burns again');
});

test('the back button leaves for the menu; the back key does not', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await button(page, 'La papa').click();
  await run(page, 1000);
  await page.keyboard.press('Escape');
  await run(page, 100);
  assert.equal(await scene(page), 'La papa');
  await button(page, 'Volver').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Menu');
});
