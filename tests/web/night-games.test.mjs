// A night of five through every game that hands out drinks, with a reload in
// the middle: what La noche charts is what the results' chips said, player by
// player, and its picture is the chart's.
import { assert, open, scene, button, obj, run, until, toMenu, dismissRateUs, groupOnMenu } from './helpers.mjs';
import { skip } from './walk.mjs';

const GROUP = ['Sofi', 'Juan', 'Lu', 'Caro', 'Mariano Andrés'];

// The chips on show, read as "name +sips".
const chips = (page) => page.locator('[data-object="NocheAnotado"] button').evaluateAll((els) =>
  els.filter((el) => el.getClientRects().length).map((el) => el.textContent));

function add(tally, shown, game) {
  for (const text of shown) {
    const m = /^(.*) \+(\d+)\nNo tomó$/.exec(text);
    assert.ok(m, `a chip reads "${text}"`);
    tally[m[1]] = (tally[m[1]] || 0) + +m[2];
    tally.games[game] = (tally.games[game] || 0) + +m[2];
  }
}

// Back to the menu the way a player goes: the back key, or "Volver" on a
// screen where the back key does nothing.
async function toMenuByBack(page) {
  for (let i = 0; i < 6 && (await scene(page)) !== 'Menu'; i++) {
    const at = await scene(page);
    await page.keyboard.press('Escape');
    await run(page, 150);
    if ((await scene(page)) === at && await button(page, 'Volver').isVisible()) {
      await button(page, 'Volver').click();
      await run(page, 150);
    }
  }
  assert.equal(await scene(page), 'Menu');
}

async function papa(page, name) {
  await button(page, 'La papa').click();
  await run(page, 100);
  await button(page, '¡Prendé la mecha!').click();
  assert.ok(await until(page, () => button(page, '¡BUM! Explotar ya').isVisible(), { max: 8000 }), 'the round runs');
  await button(page, '¡BUM! Explotar ya').click();
  assert.ok(await until(page, () => obj(page, 'Pregunta').isVisible(), { step: 50, max: 4000 }), 'asked');
  await button(page, name).click();
  await run(page, 100);
}

async function cuentaAtras(page) {
  await button(page, 'Concentrados').click();
  await run(page, 50);
  await button(page, 'Cuenta atrás').click();
  await run(page, 50);
  await button(page, '5 jugadores').click();
  await run(page, 100);
  for (let k = 1; k <= 5; k++) await page.keyboard.down(String(k));
  await run(page, 300);
  for (const k of [3, 1, 5, 2, 4]) {
    await page.keyboard.up(String(k));
    await run(page, 300);
  }
  await run(page, 2300);
  assert.ok(await obj(page, 'endPanel').isVisible());
}

// Spins until a forfeit makes someone drink.
async function ruleta(page) {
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
    assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 6000 }), 'the wheel stops');
    await run(page, 100);
    if ((await chips(page)).length) return;
    await button(page, 'Continuar').click();
    await run(page, 100);
  }
  throw new Error('sixty spins and no forfeit that counts');
}

// One Que soy turn without a sensor: two guesses, then the time runs out.
async function queSoy(page) {
  await button(page, 'Que soy').click();
  await run(page, 100);
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, 'Animales').click();
  await run(page, 200);
  await page.keyboard.press('ArrowRight');
  await run(page, 3200);
  for (const key of ['ArrowUp', 'ArrowUp']) {
    await page.keyboard.down(key);
    await run(page, 100);
    await page.keyboard.up(key);
    await run(page, 100);
  }
  await skip(page, 61000);
  assert.ok(await obj(page, 'EndGamePanel').isVisible(), 'the turn ended');
}

test('a night of five through every game: La noche charts what the results said, across a reload', async ({ context, base }) => {
  await context.addInitScript(() => {
    navigator.canShare = (data) => !!data.files?.length;
    navigator.share = async (data) => { window.__shared = data.files[0]; };
  });
  const page = await open(context, base);
  await groupOnMenu(page, GROUP);
  assert.equal(await button(page, 'La noche').count(), 0, 'nothing counted yet');
  const tally = { games: {} };

  await papa(page, 'Lu');
  add(tally, await chips(page), 'La papa');
  await toMenuByBack(page);
  await cuentaAtras(page);
  add(tally, await chips(page), 'Concentrados');
  await toMenuByBack(page);

  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  assert.ok(await button(page, 'La noche').isVisible(), 'the night outlives the reload');

  await ruleta(page);
  add(tally, await chips(page), 'Ruleta');
  await toMenuByBack(page);
  await queSoy(page);
  add(tally, await chips(page), 'Que soy');
  await button(page, 'Cambiar categoría').click();
  await run(page, 200);
  await toMenuByBack(page);

  await button(page, 'La noche').click();
  await run(page, 100);
  assert.equal(await scene(page), 'La noche');
  const shown = await page.locator('[data-object="Fila"]:visible').evaluateAll((rows) => rows.map((row) => row.getAttribute('aria-label')));
  const expected = GROUP.filter((n) => tally[n]).sort((a, b) => tally[b] - tally[a] || GROUP.indexOf(a) - GROUP.indexOf(b))
    .map((n) => `${n}, ${tally[n]} ${tally[n] === 1 ? 'trago' : 'tragos'}`);
  assert.deepEqual(shown, expected, JSON.stringify(tally));
  const [top, most] = Object.entries(tally.games).sort((a, b) => b[1] - a[1])[0];
  const line = (await page.locator('.world').textContent()).replace(/\s+/g, ' ');
  if (Object.values(tally.games).filter((v) => v === most).length === 1)
    assert.ok(line.includes(`Lo que más hizo tomar: ${top} (${most} tragos)`), line);

  await button(page, 'Compartir').click();
  assert.ok(await until(page, () => page.evaluate(() => !!window.__shared), { step: 20, max: 3000 }), 'shared');
  const picture = await page.evaluate(async () => {
    const blob = window.__shared, head = new DataView(await blob.slice(0, 24).arrayBuffer());
    const chart = document.querySelector('[data-object="Grafico"]').getBoundingClientRect();
    return { bytes: blob.size, size: [head.getUint32(16), head.getUint32(20)],
      chart: [Math.round(chart.width * devicePixelRatio), Math.round(chart.height * devicePixelRatio)] };
  });
  assert.ok(picture.bytes > 1000, `a real picture (${picture.bytes} bytes)`);
  assert.deepEqual(picture.size, picture.chart, 'of the chart\'s size');
});
