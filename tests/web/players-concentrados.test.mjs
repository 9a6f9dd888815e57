// Concentrados with the group's list: the names on the pads, the line of
// places on the end card, the choice of who plays, all as text and in their
// boxes on the smallest phone and a common one.
import { assert, open, scene, button, obj, run, toMenu, dismissRateUs, layoutProblems, groupOnMenu } from './helpers.mjs';

const GROUP = ['Sofi', 'Juan', '<b>Lu</b>😀', 'WWWWWWWWWWWWWWWW', 'Mariano Andrés'];

const typeGroup = (page, names = GROUP) => groupOnMenu(page, names);

// A typed tag stays text: no element made of it (the advert banner has a <b> of its own).
const tags = (page) => page.locator('#stage b').filter({ hasText: /^Lu$/ }).count();
const pad = (page, n) => page.locator(`[data-object="Jugador ${n}"]`);
const padNames = async (page, count) => {
  const out = [];
  for (let n = 1; n <= count; n++) out.push(await pad(page, n).locator('[data-object="Nombre"]').textContent());
  return out;
};

test('a group of five plays Concentrados by name: pads, places and who plays, as text, at 320×568 and 390×844', async ({ context, base, phone }) => {
  for (const [width, height] of [[320, 568], [390, 844]]) {
    const at = `${width}×${height}`;
    const page = await open(width === 390 ? context : await phone({ width, height }), base);
    await typeGroup(page);
    await button(page, 'Concentrados').click();
    await run(page, 50);
    await button(page, 'Cuenta atrás').click();
    await run(page, 50);
    await button(page, '5 jugadores').click();
    await run(page, 100);
    assert.equal(await scene(page), 'Cuenta atras 5 jugadores');

    assert.deepEqual(await padNames(page, 5), GROUP, at);
    for (const [i, name] of GROUP.entries()) {
      assert.equal(await page.getByRole('group', { name, exact: true }).count(), 1, `${at}: the pad of ${name}`);
      assert.match(await pad(page, i + 1).getAttribute('class'), new RegExp(`\\bpad pc${i + 1}\\b`));
    }
    assert.equal(await tags(page), 0);
    assert.deepEqual(await layoutProblems(page), [], `${at}, the pads`);

    for (let k = 1; k <= 5; k++) await page.keyboard.down(String(k));
    await run(page, 300);
    for (const k of [3, 1, 5, 2, 4]) { // the first to lift is the furthest from zero
      await page.keyboard.up(String(k));
      await run(page, 300);
    }
    await run(page, 2200);
    assert.ok(await obj(page, 'endPanel').isVisible(), at);
    assert.equal(await obj(page, 'finishedText').textContent(), 'El 1º reparte 4 tragos, el 5º bebe 1 shot o 5 tragos');
    assert.equal((await obj(page, 'placesText').textContent()).replace(/\u00a0/g, ' '), // no-break spaces keep each place with its name
      '1º WWWWWWWWWWWWWWWW · 2º Juan · 3º Mariano Andrés · 4º Sofi · 5º <b>Lu</b>😀\nToma <b>Lu</b>😀');
    assert.equal(await tags(page), 0);
    assert.deepEqual(await layoutProblems(page), [], `${at}, the end card`);

    // Four of the five: who plays is chosen, the first four to begin with.
    await button(page, 'Cambiar jugadores').click();
    await run(page, 100);
    await button(page, '4 jugadores').click();
    await run(page, 100);
    assert.equal(await scene(page), 'SelectPlayers');
    const pressed = [];
    for (const name of GROUP) pressed.push(await button(page, name).getAttribute('aria-pressed'));
    assert.deepEqual(pressed, ['true', 'true', 'true', 'true', 'false'], at);
    assert.deepEqual(await layoutProblems(page), [], `${at}, who plays`);
    await button(page, 'Sofi').click();
    await run(page, 50);
    assert.equal(await button(page, '¡Listo! · falta 1').count(), 1);
    await button(page, 'Mariano Andrés').click();
    await run(page, 50);
    await button(page, '¡Listo!').click();
    await run(page, 100);
    assert.equal(await scene(page), 'Cuenta atras 4 jugadores');
    assert.deepEqual(await padNames(page, 4), GROUP.slice(1), at);
    await page.close();
  }
});

test('twelve names: who plays is chosen in two columns that fit the smallest phone, and the back key closes it', async ({ base, phone }) => {
  const page = await open(await phone({ width: 320, height: 568 }), base);
  const twelve = [...GROUP, 'MMMMMMMMMMMMMMMM', 'Caro', 'Dani', 'Mati', 'Rocío', 'Nacho', 'Flor 🍺'];
  await typeGroup(page, twelve);
  await button(page, 'Concentrados').click();
  await run(page, 50);
  await button(page, 'Salvate').click();
  await run(page, 50);
  await button(page, '6 jugadores').click();
  await run(page, 100);
  for (const name of twelve) assert.equal(await button(page, name).isVisible(), true, name);
  assert.equal(await tags(page), 0);
  assert.deepEqual(await layoutProblems(page), []);
  await page.keyboard.press('Escape');
  await run(page, 100);
  assert.equal(await obj(page, 'Eleccion').isVisible(), false);
  assert.equal(await scene(page), 'SelectPlayers');
  await page.keyboard.press('Escape');
  await run(page, 100);
  assert.equal(await scene(page), 'Concentrados intro');
});
