// La noche in Que soy and La papa: the end of a turn and the name under
// "¿A quién le explotó?" put a chip of the player's sips on the result,
// "No tomó" takes them back, and a player past 8 sips gets the water card;
// all of it fits the smallest phone, a tall one and Que soy on its side.
import { assert, open, scene, button, obj, run, until, layoutProblems, groupOnMenu } from './helpers.mjs';
import { skip } from './walk.mjs';

const UP = 'ArrowUp', DOWN = 'ArrowDown';

async function toQueSoy(page) {
  await button(page, 'Que soy').click();
  await run(page, 100);
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, 'Animales').click();
  await run(page, 200);
  assert.equal(await scene(page), 'Que soy');
}

// One turn without a sensor: → starts it, ↑ guesses, ↓ passes, then the time runs out.
async function playTurn(page, answers) {
  await page.keyboard.press('ArrowRight');
  await run(page, 3200);
  for (const key of answers) {
    await page.keyboard.down(key);
    await run(page, 100);
    await page.keyboard.up(key);
    await run(page, 100);
  }
  await skip(page, 61000);
  assert.ok(await obj(page, 'EndGamePanel').isVisible(), 'the turn ended');
}

// The fuse lit (or "¡Otra vuelta!"), the red button, the question; then the name.
async function blowUpOn(page, name, first) {
  await button(page, first ? '¡Prendé la mecha!' : '¡Otra vuelta!').click();
  assert.ok(await until(page, () => button(page, '¡BUM! Explotar ya').isVisible(), { max: 8000 }), 'the round runs');
  await button(page, '¡BUM! Explotar ya').click();
  assert.ok(await until(page, () => obj(page, 'Pregunta').isVisible(), { step: 50, max: 4000 }), 'asked');
  await button(page, name).click();
  await run(page, 100);
}

// The chips on show, as the players read them, and the water card's line.
const chips = (page) => page.locator('[data-object="NoTomo"]').evaluateAll((bs) =>
  bs.filter((b) => b.getClientRects().length).map((b) => b.textContent));
// Taps the chip on show.
async function tapChip(page) {
  await page.locator('[data-object="NoTomo"]:visible').click();
  await run(page, 50);
}
const card = async (page) => (await obj(page, 'Agua').isVisible() ? (await obj(page, 'AguaTexto').textContent()).trim() : null);
// A player's night as stored: [sips, glasses of water, sips since the water, sips by game].
const stored = (page, name) => page.evaluate((name) => {
  const line = (localStorage.getItem('Noche') || '').split('\n').find((l) => l.endsWith('\t' + name));
  if (!line) return null;
  const [, sips, water, since, , games] = line.split('\t');
  return [+sips, +water, +since, games];
}, name);

test('a Que soy turn and a La papa round count for their player; "No tomó" takes it back; water past 8 sips', async ({ context, base }) => {
  const page = await open(context, base);
  await groupOnMenu(page, ['Sofi', 'Juan', 'Mariano Andrés', 'Lu', 'Caro']);
  const problems = [];
  const check = async (what) => { for (const p of await layoutProblems(page)) problems.push(`${what}: ${p}`); };

  await toQueSoy(page);
  await playTurn(page, [UP, DOWN, UP, UP]);
  assert.equal((await obj(page, 'EndGameText').textContent()).trim(), 'De 10 tragos iniciales tomás 7');
  assert.deepEqual(await chips(page), ['Sofi +7\nNo tomó']);
  assert.deepEqual(await stored(page, 'Sofi'), [7, 0, 7, '0,0,0,7']);
  assert.equal(await card(page), null);
  await check('Que soy end');
  await tapChip(page);
  assert.deepEqual(await chips(page), ['Sofi\nSí tomó']);
  assert.deepEqual(await stored(page, 'Sofi'), [0, 0, 0, '0,0,0,0']);
  await tapChip(page);
  assert.deepEqual(await chips(page), ['Sofi +7\nNo tomó']);
  assert.deepEqual(await stored(page, 'Sofi'), [7, 0, 7, '0,0,0,7'], 'a second tap counts it again');
  // The rundown as ever beside it.
  assert.equal(await page.locator('[data-object="Filas"] > [data-object="Palabra"]').evaluateAll((rows) =>
    rows.filter((r) => r.getClientRects().length).length), 5);

  // Juan guesses nothing: 10 sips, past 8, and the card on this end.
  await button(page, 'Siguiente jugador').click();
  await run(page, 200);
  assert.deepEqual(await chips(page), [], 'the last end\'s chip went with it');
  await playTurn(page, [DOWN]);
  assert.deepEqual(await chips(page), ['Juan +10\nNo tomó']);
  assert.equal(await card(page), 'Juan, ¿un vaso de agua?');
  await check('Que soy end with the water card');
  await button(page, 'Tomé agua').click();
  await run(page, 50);
  assert.equal(await card(page), null);
  assert.deepEqual(await stored(page, 'Juan'), [10, 1, 0, '0,0,0,10']);

  await button(page, 'Cambiar categoría').click();
  await run(page, 200);
  await button(page, 'Volver').click();
  await run(page, 200);
  assert.equal(await scene(page), 'Menu');

  // La papa: one sip for the name tapped.
  await button(page, 'La papa').click();
  await run(page, 100);
  await blowUpOn(page, 'Lu', true);
  assert.equal(await obj(page, 'Quien').textContent(), 'Le explotó a Lu.');
  assert.deepEqual(await chips(page), ['Lu +1\nNo tomó']);
  assert.deepEqual(await stored(page, 'Lu'), [1, 0, 1, '1,0,0,0']);
  await check('La papa result');
  await tapChip(page);
  assert.deepEqual(await chips(page), ['Lu\nSí tomó']);
  assert.deepEqual(await stored(page, 'Lu'), [0, 0, 0, '0,0,0,0']);
  await tapChip(page);
  assert.deepEqual(await stored(page, 'Lu'), [1, 0, 1, '1,0,0,0']);

  // Sofi, at 7 from Que soy: the second explosion takes her past 8.
  await blowUpOn(page, 'Sofi', false);
  assert.deepEqual(await chips(page), ['Sofi +1\nNo tomó'], 'only this round\'s');
  assert.equal(await card(page), null);
  await blowUpOn(page, 'Sofi', false);
  assert.equal(await card(page), 'Sofi, ¿un vaso de agua?');
  assert.ok(await obj(page, 'Restos').isHidden(), 'the card in the remains\' place');
  await check('La papa result with the water card');
  await button(page, 'Después').click();
  await run(page, 50);
  assert.equal(await card(page), null);
  assert.ok(await obj(page, 'Restos').isVisible());
  assert.deepEqual(await stored(page, 'Sofi'), [9, 0, 9, '2,0,0,7'], '"Después" is no glass');
  assert.deepEqual(problems, [], problems.join('\n'));
});

// The widest names, past 8 sips already tonight: the chip and the card on
// the first result, at each size (Que soy's first turn is the first name's;
// La papa blows up on the second, whose line "Le explotó a …" fits).
test('the chip and the water card fit the smallest phone, a tall one and Que soy on its side', async ({ base, phone }) => {
  const group = ['WWWWWWWWWWWWWWWW', 'WWWWWMMMMMMMMMMM', 'Sofi', 'Juan', 'Lu'];
  const found = [];
  const sizes = [[320, 568, 'quesoy'], [390, 844, 'quesoy'], [844, 390, 'quesoy'], [320, 568, 'papa'], [390, 844, 'papa']];
  for (const [width, height, game] of sizes) {
    const where = `${game} ${width}×${height}`;
    const context = await phone({ width, height });
    await context.addInitScript((names) => {
      try {
        if (!localStorage.getItem('Noche'))
          localStorage.setItem('Noche', '1\n0\n' + names.map((n, i) => `${i}\t8\t0\t8\t0\t0,0,8,0\t${n}\n`).join(''));
      } catch { /* storage off */ }
    }, group.slice(0, 2));
    const page = await open(context, base);
    await groupOnMenu(page, group);
    const long = group[game === 'quesoy' ? 0 : 1];
    if (game === 'quesoy') {
      await toQueSoy(page);
      await playTurn(page, [UP, UP, DOWN]);
      assert.deepEqual(await chips(page), [`${long} +8\nNo tomó`], where);
      if (width > height) assert.match(await obj(page, 'Resumen').evaluate((el) => el.style.transform), /rotate\(90deg\)/);
    } else {
      await button(page, 'La papa').click();
      await run(page, 100);
      await blowUpOn(page, long, true);
      assert.deepEqual(await chips(page), [`${long} +1\nNo tomó`], where);
    }
    assert.equal(await card(page), `${long}, ¿un vaso de agua?`, where);
    await run(page, 100);
    await page.screenshot({ path: `/tmp/qp-night-${game}-${width}x${height}.png` });
    for (const p of await layoutProblems(page)) found.push(`${where}: ${p}`);
    await button(page, 'Tomé agua').click();
    await run(page, 100);
    for (const p of await layoutProblems(page)) found.push(`${where} after the water: ${p}`);
  }
  assert.deepEqual(found, [], found.join('\n'));
});
