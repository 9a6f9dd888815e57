// La papa with the players' list: after the explosion the result asks whom
// it blew up on, a button per name in its colour; the tapped name shows on
// the result as text, and the longest names fit the smallest phone.
import { assert, open, scene, button, obj, run, toMenu, until, dismissRateUs, layoutProblems, groupOnMenu } from './helpers.mjs';

// Typed on the players' screen, Enter after each, then on to La papa.
async function groupToPapa(page, names) {
  await groupOnMenu(page, names);
  await button(page, 'La papa').click();
  await run(page, 100);
  assert.equal(await scene(page), 'La papa');
}

// The fuse lit, then the red button; on to the end of the clip.
async function toExplosion(page, first = true) {
  if (first) await button(page, '¡Prendé la mecha!').click();
  assert.ok(await until(page, () => button(page, '¡BUM! Explotar ya').isVisible(), { max: 8000 }), 'the round runs');
  await button(page, '¡BUM! Explotar ya').click();
  await run(page, 100);
  assert.ok(await obj(page, 'Pregunta').isHidden(), 'not asked over the clip');
  assert.ok(await until(page, () => obj(page, 'FinalImage').isVisible(), { step: 50, max: 3000 }), 'the result');
  await run(page, 50);
}

const question = (page) => page.getByRole('group', { name: '¿A quién le explotó?' });
const namesAsked = (page) => question(page).getByRole('button').evaluateAll((bs) =>
  bs.filter((b) => b.getClientRects().length && b.dataset.object.startsWith('Nombre ')).map((b) => b.textContent));
const colourOf = (page, name) => obj(page, name).evaluate((el) => el.className.match(/\bpc\d+\b/)?.[0]);

// The names scrolled wholly or partly out of the list's view, and those in it.
const inView = (page) => page.evaluate(() => {
  const list = document.querySelector('[data-object="Nombres"]').getBoundingClientRect();
  const out = { away: [], shown: [] };
  for (const b of document.querySelectorAll('[data-object^="Nombre "]')) {
    const r = b.getBoundingClientRect();
    if (r.height) (r.top < list.top - 0.5 || r.bottom > list.bottom + 0.5 ? out.away : out.shown).push(b.dataset.object);
  }
  return out;
});

// The layout checks on the question at one place of its list: a name
// scrolled away is checked where it shows, not at its part still in sight.
async function questionProblems(page) {
  const { away, shown } = await inView(page);
  const problems = (await layoutProblems(page)).filter((p) => !away.some((n) => p.startsWith(`tap target ${n} is `)));
  return { problems, shown };
}

test('La papa asks whom it blew up on: a tapped name on the result, as text; "Saltar" names nobody', async ({ context, base }) => {
  const page = await open(context, base);
  const group = ['Sofi', '<b>Lu</b>😀', 'Mariano Andrés'];
  await groupToPapa(page, group);
  await toExplosion(page);

  assert.ok(await question(page).isVisible());
  assert.deepEqual(await namesAsked(page), group, 'every name, in the order they sit');
  const verdict = (await obj(page, 'Veredicto').textContent()).trim();
  assert.ok(verdict.length > 0 && await obj(page, 'Veredicto').isVisible(), 'the verdict stays in sight');
  assert.ok(await button(page, '¡Otra vuelta!').isVisible());
  const colours = new Set(await Promise.all([1, 2, 3].map((i) => colourOf(page, `Nombre ${i}`))));
  assert.equal(colours.size, 3, 'each name in its own colour');

  // The back key does what it does on this screen: nothing.
  await page.keyboard.press('Escape');
  await run(page, 100);
  assert.equal(await scene(page), 'La papa');
  assert.ok(await question(page).isVisible());

  await button(page, '<b>Lu</b>😀').click();
  await run(page, 50);
  assert.ok(await question(page).isHidden(), 'one tap answers');
  assert.equal(await obj(page, 'Quien').textContent(), 'Le explotó a <b>Lu</b>😀.');
  assert.equal(await colourOf(page, 'Quien'), await colourOf(page, 'Nombre 2'), 'in that player\'s colour');
  assert.equal((await obj(page, 'Veredicto').textContent()).trim(), verdict, 'the verdict word for word');
  assert.equal(await page.locator('.world b').count(), 0, 'a typed tag stays text'); // the advert's title is in <b>

  // A new round clears it and asks again; "Saltar" leaves the result as it was.
  await button(page, '¡Otra vuelta!').click();
  await run(page, 50);
  assert.ok(await obj(page, 'Quien').isHidden());
  await toExplosion(page, false);
  assert.ok(await question(page).isVisible(), 'asked again');
  await button(page, 'Saltar').click();
  await run(page, 50);
  assert.ok(await question(page).isHidden());
  assert.ok(await obj(page, 'Quien').isHidden(), 'no name');
  assert.ok(await obj(page, 'Restos').isVisible(), 'the remains back in their place');
});

test('twelve of the longest names fit the question and the result on the smallest phone and a tall one', async ({ base, phone }) => {
  const names = Array.from({ length: 12 }, (_, k) => 'W'.repeat(16 - k) + 'M'.repeat(k));
  const found = [];
  for (const [width, height] of [[320, 568], [390, 844]]) {
    const page = await open(await phone({ width, height }), base);
    const where = `${width}×${height}`;
    await groupToPapa(page, names);
    await toExplosion(page);
    assert.deepEqual(await namesAsked(page), names);
    // The list from its top to its end: every name whole in sight at some point.
    const seen = new Set();
    for (const at of ['Nombre 1', 'Nombre 7', 'Nombre 12']) {
      await obj(page, at).evaluate((el) => el.scrollIntoView({ block: 'nearest' }));
      await run(page, 50);
      const { problems, shown } = await questionProblems(page);
      for (const p of problems) found.push(`${where} question at ${at}: ${p}`);
      shown.forEach((n) => seen.add(n));
    }
    assert.equal(seen.size, 12, `names seen whole: ${[...seen]}`);
    // Every name a tap target of 56 design px and text of 46 canvas units (px × 3), unshrunk.
    const sizes = await page.evaluate(() => [...document.querySelectorAll('[data-object^="Nombre "]')]
      .filter((b) => b.getClientRects().length)
      .map((b) => ({ h: parseFloat(b.style.height), f: parseFloat(getComputedStyle(b).fontSize), n: b.dataset.object })));
    for (const s of sizes) {
      if (s.h < 56) found.push(`${where}: ${s.n} is ${s.h} design px tall`);
      if (s.f * 3 < 46) found.push(`${where}: ${s.n} in ${s.f * 3} canvas units`);
    }
    await button(page, names[11]).click();
    await run(page, 50);
    assert.equal(await obj(page, 'Quien').textContent(), `Le explotó a ${names[11]}.`);
    for (const p of await layoutProblems(page)) found.push(`${where} result: ${p}`);
  }
  assert.deepEqual(found, [], found.join('\n'));
});
