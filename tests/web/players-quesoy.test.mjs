// Que soy with the players' list: each turn opens with the player's name,
// each end says what that player guessed, and after the last player the
// table of the round of turns, best first. Names show as text; every screen
// of it fits the smallest phone, a tall one and a phone on its side.
import { assert, open, scene, button, obj, run, toMenu, dismissRateUs, layoutProblems, groupOnMenu } from './helpers.mjs';
import { skip } from './walk.mjs';

// Typed on the players' screen, Enter after each, then on to a Que soy list.
async function groupToQueSoy(page, names, category = 'Animales') {
  await groupOnMenu(page, names);
  await button(page, 'Que soy').click();
  await run(page, 100);
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, category).click();
  await run(page, 200);
  assert.equal(await scene(page), 'Que soy');
}

// One turn without a sensor: → starts it, ↑ guesses, ↓ passes, then the
// time runs out.
async function playTurn(page, answers) {
  await page.keyboard.press('ArrowRight');
  await run(page, 3200);
  assert.ok(await obj(page, 'InGameText').isVisible(), 'play began');
  for (const key of answers) {
    await page.keyboard.down(key);
    await run(page, 100);
    await page.keyboard.up(key);
    await run(page, 100);
  }
  await skip(page, 61000);
  assert.ok(await obj(page, 'EndGamePanel').isVisible(), 'the turn ended');
}

async function nextPlayer(page) {
  await button(page, 'Siguiente jugador').click();
  await run(page, 200);
}

const text = async (page, name) => (await obj(page, name).textContent()).trim();
const tableRows = (page) => page.locator('[data-object="FilasTabla"] > [data-object="Fila"]').evaluateAll((rows) =>
  rows.filter((r) => r.getClientRects().length).map((r) => [...r.children].map((c) => c.textContent.trim()).join(' ')));

const UP = 'ArrowUp', DOWN = 'ArrowDown';

test('Que soy by name: "Le toca a …" round the group, each end names the player, then the table best first', async ({ context, base }) => {
  const page = await open(context, base);
  const group = ['Sofi', '<b>Lu</b>😀', 'Mariano Andrés'];
  await groupToQueSoy(page, group);
  const turns = [
    [[UP, UP, DOWN], 'Sofi adivinó 2 de 4'],
    [[UP, UP, UP, UP, DOWN, DOWN], '<b>Lu</b>😀 adivinó 4 de 7'],
    [[DOWN, UP, UP], 'Mariano Andrés adivinó 2 de 4'],
  ];
  for (const [i, [answers, line]] of turns.entries()) {
    assert.ok(await obj(page, 'IntroductionPanel').isVisible());
    assert.equal(await text(page, 'Turno'), `Le toca a ${group[i]}`);
    assert.equal(await text(page, 'introductionPanelTitle'), 'Animales', 'the category stays in sight');
    await playTurn(page, answers);
    assert.equal(await text(page, 'AdivinoJugador'), line);
    assert.ok(await obj(page, 'Adivinaste').isHidden(), 'the named line in the tally\'s place');
    // The rundown as ever: one row per word shown.
    const shown = await page.locator('[data-object="Filas"] > [data-object="Palabra"]').evaluateAll((rows) =>
      rows.filter((r) => r.getClientRects().length).length);
    assert.equal(shown, answers.length + 1);
    assert.ok(await obj(page, 'Tabla').isHidden(), 'no table before every player had a turn');
    await nextPlayer(page);
  }
  // A typed tag stays text (the advert's title is the page's one <b>).
  assert.equal(await page.locator('.world b').count(), 0);

  assert.ok(await obj(page, 'Tabla').isVisible(), 'the table after the last player');
  assert.deepEqual(await tableRows(page), ['1º <b>Lu</b>😀 4', '2º Sofi 2', '2º Mariano Andrés 2']);
  assert.ok(await button(page, 'Siguiente jugador').isHidden());
  assert.ok(await button(page, 'Terminar').isVisible());
  // Tilting the phone starts nothing while the table shows.
  await page.keyboard.press('ArrowRight');
  await run(page, 3500);
  assert.ok(await obj(page, 'Tabla').isVisible());

  await button(page, 'Otra vuelta').click();
  await run(page, 600);
  const advert = page.locator('[data-ad="interstitial"]'); // due after three rounds, as at any next turn
  if (await advert.isVisible()) {
    await advert.getByRole('button', { name: 'Cerrar' }).click();
    await run(page, 100);
  }
  assert.ok(await obj(page, 'IntroductionPanel').isVisible());
  assert.equal(await text(page, 'Turno'), 'Le toca a Sofi', 'a new round of turns from the first player');
  await playTurn(page, [UP]);
  assert.equal(await text(page, 'AdivinoJugador'), 'Sofi adivinó 1 de 2');
});

test('the turn, the end and the table fit the smallest phone, a tall one and one on its side', async ({ base, phone }) => {
  const found = [];
  const group = ['WWWWWWWWWWWWWWWW', '<b>Lu</b>😀', 'Mariano Andrés'];
  for (const [width, height] of [[320, 568], [390, 844], [844, 390]]) {
    const where = `${width}×${height}`;
    const page = await open(await phone({ width, height }), base);
    const check = async (what) => {
      await run(page, 100);
      for (const p of await layoutProblems(page)) found.push(`${where} ${what}: ${p}`);
    };
    await groupToQueSoy(page, group, 'Personas o Personajes');
    for (let i = 0; i < group.length; i++) {
      await check(`turn of ${group[i]}`);
      await playTurn(page, i === 1 ? Array.from({ length: 14 }, (_, k) => (k % 4 ? UP : DOWN)) : [UP, DOWN]);
      await check(`end of ${group[i]}`);
      if (i < group.length - 1) await nextPlayer(page);
    }
    // On its side the browser turns the page, and the end and the table turn
    // back to read upright; upright, a sensor that reads it sideways turns them.
    const turned = width > height;
    const turnedBy = () => obj(page, 'Resumen').evaluate((el) => el.style.transform);
    if (turned) assert.match(await turnedBy(), /rotate\(90deg\)/, 'the end reads upright on the turned screen');
    else {
      await page.evaluate(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion',
        { accelerationIncludingGravity: { x: -9.81, y: 0, z: 0 }, interval: 16 })));
      await check('end held sideways');
    }
    await nextPlayer(page);
    assert.ok(await obj(page, 'Tabla').isVisible(), where);
    assert.equal((await tableRows(page))[0], `1º ${group[1]} 10`);
    await check(turned ? 'table' : 'table held sideways');
    if (turned) assert.match(await turnedBy(), /rotate\(90deg\)/, 'the table reads as the end did');
    else {
      await page.evaluate(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion',
        { accelerationIncludingGravity: { x: 0, y: 9.81, z: 0 }, interval: 16 })));
      await check('table');
    }
    await button(page, 'Terminar').click();
    await run(page, 200);
    assert.equal(await scene(page), 'Que soy intro', 'back to the category choice');
  }
  assert.deepEqual(found, [], found.join('\n'));
});
