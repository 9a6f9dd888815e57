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
  await run(page, 20); // a tap is drawn with the next frame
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

// The page's nodes, those only a script still holds included, after a
// garbage collection (the clip's drawings are nodes kept aside).
async function nodesHeld(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('HeapProfiler.collectGarbage');
  const { nodes } = await cdp.send('Memory.getDOMCounters');
  await cdp.detach();
  return nodes;
}

test('the explosion clips are drawn ahead while La papa is up, each frame once; the bang only shows them; they go with the screen', async ({ context, base }) => {
  await context.addInitScript(() => { // counts the clip frames drawn (each starts with its 360-unit square ground)
    const d = Object.getOwnPropertyDescriptor(Element.prototype, 'innerHTML');
    window.__clipDrawn = 0;
    Object.defineProperty(Element.prototype, 'innerHTML', {
      ...d,
      set(v) { if (String(v).includes('viewBox="0 0 360 360"><rect width="360" height="360"')) window.__clipDrawn++; d.set.call(this, v); },
    });
  });
  const drawn = () => page.evaluate(() => window.__clipDrawn);
  const page = await open(context, base);
  await toMenu(page);
  const { frames, nodes } = await page.evaluate(async () => { // all the frames of all the clips
    const art = await import(new URL('art.js', location.href).href);
    let nodes = 0;
    for (let c = 0; c < art.CLIP_NAMES.length; c++)
      for (let f = 0; f < art.CLIP_FRAMES; f++)
        nodes += new DOMParser().parseFromString(art.explosionFrame(c, f), 'image/svg+xml').querySelectorAll('*').length;
    return { frames: art.CLIP_NAMES.length * art.CLIP_FRAMES, nodes };
  });
  // The page's work ahead of the player (every drawing parsed once, kept for the run) is done.
  assert.ok(await until(page, () => page.evaluate(() => window.__qp.ahead === 'done')), 'the page is ready ahead');
  const onMenu = await nodesHeld(page);
  await button(page, 'La papa').click();
  await run(page, 100);
  assert.ok(await drawn() < frames, 'not all at once with the screen');
  // A frame at a time: the page here is never idle, so one each 0.4 s.
  assert.ok(await until(page, async () => (await drawn()) === frames, { step: 1000, max: 40000 }), `drawn: ${await drawn()}`);
  assert.ok(await nodesHeld(page) - onMenu >= nodes, 'and kept');

  await button(page, '¡Prendé la mecha!').click();
  assert.ok(await until(page, () => button(page, '¡BUM! Explotar ya').isVisible(), { max: 5000 }));
  await button(page, '¡BUM! Explotar ya').click();
  const seen = new Set();
  assert.ok(await until(page, async () => {
    seen.add(await obj(page, 'FinalGif').innerHTML());
    return obj(page, 'FinalImage').isVisible();
  }, { step: 50, max: 3000 }));
  assert.ok(seen.size >= 3, `the clip played (${seen.size} frames seen)`);
  assert.equal(await drawn(), frames, 'nothing drawn again for the clip');

  await button(page, 'Volver').click();
  await run(page, 2000);
  assert.equal(await scene(page), 'Menu');
  const after = await nodesHeld(page);
  assert.ok(after < onMenu + 50, `the drawings went with La papa: ${after} nodes on the menu, ${onMenu} before`);
  assert.equal(await drawn(), frames, 'none drawn once La papa is left');
  await button(page, 'La papa').click();
  await run(page, 2000);
  assert.ok(await drawn() > frames, 'drawn anew on the next visit');
});
