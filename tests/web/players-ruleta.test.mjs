// Ruleta with the players' list: whose turn it is above the wheel and on each
// result, the names always shown as text, the longest ones fitting the
// smallest phone.
import { assert, open, scene, button, obj, run, toMenu, until, dismissRateUs, layoutProblems, groupOnMenu } from './helpers.mjs';

// Typed on the players' screen, Enter after each, then on to the wheel.
async function groupToWheel(page, names) {
  await groupOnMenu(page, names);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Ruleta');
}

async function spinToResult(page) {
  await button(page, '¡Girar!').click();
  await run(page, 1000);
  assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 6000 }), 'stops within 5.5 s');
}

// A text's box on the page, and the size its letters were fitted to, in design px.
const box = (page, name) => page.evaluate((name) => {
  const el = document.querySelector(`[data-object="${name}"]`);
  const b = el.getBoundingClientRect();
  return { top: b.top, bottom: b.bottom, size: parseFloat(el.style.fontSize), colour: el.className.match(/\bpc\d+\b/)?.[0] };
}, name);

test('Ruleta names whose turn it is: above the wheel, then on the result, and on round the group', async ({ context, base }) => {
  const page = await open(context, base);
  const group = ['Sofi', '<b>Lu</b>😀', 'Mariano Andrés'];
  await groupToWheel(page, group);
  assert.ok(await obj(page, 'Titulo').isHidden(), 'the turn takes the title\'s place');
  const colours = new Set();
  for (let round = 0; round < 4; round++) {
    const who = group[round % 3];
    assert.equal(await obj(page, 'Turno').textContent(), `Le toca a ${who}`, `round ${round}`);
    await spinToResult(page);
    assert.equal(await obj(page, 'Jugador').textContent(), who);
    const name = await box(page, 'Jugador'), text = await box(page, 'prenda');
    assert.ok(name.bottom <= text.top + 0.5, 'the name is above the forfeit');
    const forfeit = await obj(page, 'prenda').textContent();
    assert.ok(forfeit.length > 0);
    await run(page, 200);
    // Heard: the name, then the forfeit (then La noche's water card, for a
    // player the night's forfeits took past eight sips).
    const heard = (await page.locator('.visually-hidden[role="status"]').textContent()).split('\n');
    assert.deepEqual(heard.slice(0, 2), [who, forfeit], 'heard: the name, then the forfeit');
    assert.ok(heard.length === 2 || (heard.length === 3 && heard[2].endsWith(', ¿un vaso de agua?')), heard.join(' | '));
    colours.add(name.colour);
    assert.equal(name.colour, (await box(page, 'Turno')).colour, 'the same colour above the wheel and on the result');
    await button(page, 'Continuar').click();
    await run(page, 100);
  }
  assert.equal(colours.size, 3, 'each player in a colour of their own');
  assert.equal(await page.locator('[data-object] b').count(), 0, 'a typed tag stays text');
  // The same screen without a group: the title, no name anywhere.
  await page.evaluate(() => localStorage.removeItem('Jugadores'));
  await page.goto(page.url());
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 100);
  assert.ok(await obj(page, 'Titulo').isVisible());
  assert.ok(await obj(page, 'Turno').isHidden());
  await spinToResult(page);
  assert.ok(await obj(page, 'Jugador').isHidden());
});

test('the longest names fit above the wheel and on the result, on the smallest phone and a tall one', async ({ base, phone }) => {
  const found = [];
  for (const [width, height] of [[320, 568], [390, 844]]) {
    const page = await open(await phone({ width, height }), base);
    await groupToWheel(page, ['WWWWWWWWWWWWWWWW', 'MMMMMMMMMMMMMMMM']);
    const where = `${width}×${height}`;
    for (const p of await layoutProblems(page)) found.push(`${where} wheel: ${p}`);
    const turn = await box(page, 'Turno');
    if (turn.size < 46 / 3 - 0.01) found.push(`${where}: "Le toca a" fitted to ${turn.size} px`);
    const needle = await page.locator('[data-object="Aguja"]').boundingBox();
    if (turn.bottom > needle.y + 0.5) found.push(`${where}: the turn reaches the pointer`);
    await spinToResult(page);
    for (const p of await layoutProblems(page)) found.push(`${where} result: ${p}`);
    const name = await box(page, 'Jugador');
    if (name.size < 46 / 3 - 0.01) found.push(`${where}: the name fitted to ${name.size} px`);
    assert.equal(await obj(page, 'Jugador').textContent(), 'WWWWWWWWWWWWWWWW');
  }
  assert.deepEqual(found, [], found.join('\n'));
});
