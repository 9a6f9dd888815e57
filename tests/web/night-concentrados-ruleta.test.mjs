// La noche in Concentrados and the Ruleta, with a group of five: each
// result counts who drinks by name, a chip each as its text says, "No tomó"
// takes one back, and the result cards hold the chips and the water card on
// the smallest phone, a common one and both held sideways.
import { assert, open, button, obj, run, until, layoutProblems, groupOnMenu } from './helpers.mjs';

const GROUP = ['Sofi', 'Juan', '<b>Lu</b>😀', 'Caro', 'Mariano Andrés'];
const GAMES = { Concentrados: 1, Ruleta: 2 }; // their place among each player's sips by game

// Tonight's sips from one game, by name, as the page stores them.
const night = (page, game) => page.evaluate((g) => {
  const out = {};
  for (const line of (localStorage.getItem('Noche') || '').split('\n').slice(2).filter(Boolean)) {
    const f = line.split('\t');
    const sips = +f[5].split(',')[g];
    if (sips) out[f[6]] = sips;
  }
  return out;
}, GAMES[game]);

// The chips on show, as they read, and one of them by what it reads.
const chips = (page) => page.locator('[data-object="NocheAnotado"] button').evaluateAll((els) =>
  els.filter((el) => el.getClientRects().length).map((el) => el.textContent));
const chip = (page, text) => page.locator('[data-object="NocheAnotado"] button').filter({ hasText: text }).first();

const chipOf = (name, sips) => `${name} +${sips}\nNo tomó`;

// Every player on a pad of Cuenta atrás or Salvate, lifting in `order`; the
// first to lift is the furthest from zero.
async function concentradosResult(page, mode, order = [3, 1, 5, 2, 4]) {
  await button(page, 'Concentrados').click();
  await run(page, 50);
  await button(page, mode).click();
  await run(page, 50);
  await button(page, '5 jugadores').click();
  await run(page, 100);
  for (let k = 1; k <= 5; k++) await page.keyboard.down(String(k));
  await run(page, 300);
  for (const k of order) {
    await page.keyboard.up(String(k));
    await run(page, 300);
  }
  await run(page, 2300);
  assert.ok(await obj(page, 'endPanel').isVisible());
}

async function backToMenu(page) {
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press('Escape');
    await run(page, 100);
  }
}

// What a forfeit counts, read from its text as a player reads it: an amount
// said outright, for the player on turn or everyone.
function counts(text) {
  const m = /^(?:Mala suerte… )?(Todos toman|[Tt]omás|Tomá|Te hacen) (un|\d+) (shots?|tragos?|sorbo)( en la boca| y .*| con .*)?$/.exec(text.trim());
  if (!m) return null;
  return { everyone: m[1] === 'Todos toman', sips: (m[2] === 'un' ? 1 : +m[2]) * (m[3].startsWith('shot') ? 5 : 1) };
}

// Spins until a result makes someone drink (an advert on the eighth spin is closed).
async function ruletaResultThatCounts(page) {
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 100);
  for (let spin = 0; spin < 60; spin++) {
    await button(page, '¡Girar!').click();
    await run(page, 1000);
    const advert = page.locator('[data-ad="interstitial"]');
    if (await advert.isVisible()) {
      await advert.getByRole('button', { name: 'Cerrar' }).click();
      await run(page, 100);
    }
    assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 6000 }), 'stops within 5.5 s');
    await run(page, 100);
    const text = await obj(page, 'prenda').textContent();
    if ((await chips(page)).length) return { text, who: await obj(page, 'Jugador').textContent() };
    assert.equal(counts(text), null, `"${text}" counts, and no chip shows`);
    await button(page, 'Continuar').click();
    await run(page, 100);
  }
  throw new Error('sixty spins and no forfeit that counts');
}

test('a group of five: the results of Concentrados and the Ruleta count who drinks, and "No tomó" takes it back', async ({ context, base }) => {
  const page = await open(context, base);
  await groupOnMenu(page, GROUP);

  await concentradosResult(page, 'Cuenta atrás');
  assert.equal(await obj(page, 'finishedText').textContent(), 'El 1º reparte 4 tragos, el 5º bebe 1 shot o 5 tragos');
  const places = (await obj(page, 'placesText').textContent()).split('\n');
  assert.equal(places[1], 'Toma <b>Lu</b>😀');
  assert.deepEqual(await chips(page), [chipOf('<b>Lu</b>😀', 5)], 'the last drinks a shot; the first\'s four are to hand out');
  assert.deepEqual(await night(page, 'Concentrados'), { '<b>Lu</b>😀': 5 });
  assert.equal(await page.locator('#stage b').filter({ hasText: /^Lu$/ }).count(), 0, 'a typed tag stays text');
  assert.deepEqual(await layoutProblems(page), [], 'Concentrados');

  await chip(page, chipOf('<b>Lu</b>😀', 5)).click();
  await run(page, 50);
  assert.deepEqual(await chips(page), ['<b>Lu</b>😀\nSí tomó']);
  assert.match(await chip(page, 'Sí tomó').getAttribute('class'), /\bundone\b/);
  assert.deepEqual(await night(page, 'Concentrados'), {});
  await chip(page, 'Sí tomó').click();
  await run(page, 50);
  assert.deepEqual(await night(page, 'Concentrados'), { '<b>Lu</b>😀': 5 });
  await backToMenu(page);

  const { text, who } = await ruletaResultThatCounts(page);
  const c = counts(text);
  assert.ok(c, `"${text}" shows chips: it must say an amount outright`);
  const drinkers = c.everyone ? GROUP : [who];
  assert.deepEqual(await chips(page), drinkers.map((n) => chipOf(n, c.sips)), text);
  assert.deepEqual(await night(page, 'Ruleta'), Object.fromEntries(drinkers.map((n) => [n, c.sips])));
  assert.deepEqual(await layoutProblems(page), [], `Ruleta: ${text}`);
  await chip(page, chipOf(drinkers[0], c.sips)).click();
  await run(page, 50);
  assert.equal((await night(page, 'Ruleta'))[drinkers[0]], undefined, 'taken back');
  await button(page, 'Continuar').click();
  await run(page, 100);
  assert.deepEqual(await chips(page), [], 'the chips go with the result');
  assert.deepEqual(await night(page, 'Concentrados'), { '<b>Lu</b>😀': 5 }, 'each game its own');
});

test('the result cards hold the chips and the water card at 320×568, 390×844 and sideways', async ({ base, phone }) => {
  const found = [];
  for (const [width, height] of [[320, 568], [390, 844], [844, 390], [568, 320]]) {
    const at = `${width}×${height}`;
    const context = await phone({ width, height });
    // Everyone of the group at 8 sips since their last water: the next sip brings the card.
    await context.addInitScript((names) => {
      try {
        if (!localStorage.getItem('Noche'))
          localStorage.setItem('Noche', '1\n0\n' + names.map((n, i) => `${i}\t8\t0\t8\t0\t0,0,8,0\t${n}\n`).join(''));
      } catch { /* a page without storage */ }
    }, GROUP);
    const page = await open(context, base);
    await groupOnMenu(page, GROUP);

    await concentradosResult(page, 'Salvate'); // four drink, the saved one does not
    assert.equal((await chips(page)).length, 4, at);
    assert.ok(await obj(page, 'Agua').isVisible(), `${at}: the water card`);
    assert.equal(await obj(page, 'AguaTexto').textContent(), 'Sofi, ¿un vaso de agua?', at);
    assert.ok(await obj(page, 'Puesto').isHidden(), `${at}: it has the title's and the ranks' place`);
    for (const p of await layoutProblems(page)) found.push(`${at} Concentrados with the water card: ${p}`);
    await button(page, 'Tomé agua').click();
    await run(page, 100);
    assert.ok(await obj(page, 'Agua').isHidden() && await obj(page, 'Puesto').isVisible(), at);
    for (const p of await layoutProblems(page)) found.push(`${at} Concentrados: ${p}`);
    await backToMenu(page);

    const { text } = await ruletaResultThatCounts(page);
    for (const p of await layoutProblems(page)) found.push(`${at} Ruleta "${text}": ${p}`);
    await context.close();
  }
  assert.deepEqual(found, [], found.join('\n'));
});
