// "Mi ruleta": wheels of the group's own forfeits, written on the phone,
// spun to one of their texts, shared as a link and deleted; the screens fit
// the smallest phone and a tall one.
import { assert, open, scene, button, obj, run, toMenu, until, dismissRateUs, layoutProblems } from './helpers.mjs';

async function toList(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, 'Mi ruleta').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Mi ruleta');
}

const TWO = ['Cantá el himno parado en una silla', 'Tomá un trago'];
const MANY = Array.from({ length: 24 }, (_, i) => `Prenda ${i + 1}`);

// From the list: a new wheel typed in, Enter after each text, then kept.
async function write(page, name, texts) {
  await button(page, 'Nueva ruleta').click();
  await run(page, 50);
  assert.equal(await scene(page), 'Editar ruleta');
  await page.getByRole('textbox', { name: 'Nombre de la ruleta' }).fill(name);
  const field = page.getByRole('textbox', { name: 'Prenda nueva' });
  for (const t of texts) {
    await field.fill(t);
    await field.press('Enter');
    await run(page, 20);
  }
  await button(page, 'Guardar').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Mi ruleta');
  assert.equal(await obj(page, 'Aviso').textContent(), `Guardamos «${name}».`);
}

// Spins the wheel on screen to its result: the text the panel shows.
async function spin(page) {
  await button(page, '¡Girar!').click();
  assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 8000 }), 'stops');
  return (await obj(page, 'prenda').textContent()).trim();
}

test('Mi ruleta: wheels of 2 and of 24 spin to one of their texts; one is shared, one deleted', async ({ context, base }) => {
  const page = await open(context, base);
  await toList(page);
  await write(page, 'Pareja', TWO);
  await write(page, 'Previa larga', MANY);
  const rows = await page.locator('[data-object="Fila"] [data-object="Nombre"]').evaluateAll((r) =>
    r.filter((e) => e.getClientRects().length).map((e) => e.textContent.trim()));
  assert.deepEqual(rows, ['Pareja · 2 prendas', 'Previa larga · 24 prendas']);

  for (const [row, texts] of [[0, TWO], [1, MANY]]) {
    await page.getByRole('button', { name: 'Girar', exact: true }).nth(row).click();
    await run(page, 100);
    assert.equal(await scene(page), 'Ruleta propia');
    for (let round = 0; round < 2; round++) {
      const shown = await spin(page);
      assert.ok(texts.includes(shown), `"${shown}" is one of the wheel's texts`);
      await button(page, 'Continuar').click();
      await run(page, 100);
    }
    await page.keyboard.press('Escape');
    await run(page, 100);
    assert.equal(await scene(page), 'Mi ruleta');
  }

  // "Compartir": the game asks the page for a link with the wheel in it.
  await page.evaluate(() => {
    window.__events = [];
    window.__errors = [];
    window.addEventListener('error', (e) => window.__errors.push(String(e.message)));
    window.__qp.addHooks({ onEvent: (name, payload) => window.__events.push([name, payload]) });
    navigator.share = async () => {};
  });
  await page.getByRole('button', { name: 'Compartir', exact: true }).first().click();
  await run(page, 200);
  const asked = await page.evaluate(() => window.__events.filter(([name]) => name === 'share-link'));
  assert.equal(asked.length, 1);
  assert.ok(asked[0][1].length > 0, 'with the wheel in it');
  assert.deepEqual(await page.evaluate(() => window.__errors), []);

  // ✕ asks first; "Cancelar" keeps it, "Borrar" takes it out.
  await page.getByRole('button', { name: '✕', exact: true }).first().click();
  await run(page, 50);
  assert.equal((await obj(page, 'Pregunta').textContent()).trim(), '¿Borrar «Pareja»?');
  await button(page, 'Cancelar').click();
  await run(page, 50);
  await page.getByRole('button', { name: '✕', exact: true }).first().click();
  await run(page, 50);
  await button(page, 'Borrar').click();
  await run(page, 50);
  assert.equal(await obj(page, 'Aviso').textContent(), 'Borramos «Pareja».');
  assert.equal(await obj(page, 'Cuantas').textContent(), '1 de 10 ruletas.');
});

test('the intro, the list, the editor, a wheel of 24 and its result fit the phones', async ({ base, phone }) => {
  const found = [];
  for (const [width, height] of [[320, 568], [390, 844]]) {
    const where = `${width}×${height}`;
    const context = await phone({ width, height });
    const page = await open(context, base);
    const check = async (what) => {
      await run(page, 100);
      for (const p of await layoutProblems(page)) found.push(`${where} ${what}: ${p}`);
      if (process.env.QP_SHOTS) await page.screenshot({ path: `${process.env.QP_SHOTS}/mi-ruleta-${width}x${height}-${what}.png` });
    };
    await toMenu(page);
    await dismissRateUs(page);
    await button(page, 'Ruleta').click();
    await check('intro');
    await button(page, 'Mi ruleta').click();
    await run(page, 100);
    // The longest name; a text of 120 letters in words, as a forfeit is written.
    const long = 'Tomá un trago, después cantá el himno parado en una silla y terminá bailando una cumbia con el de tu izquierda';
    await write(page, 'W'.repeat(24), [long.padEnd(120, '!'), ...MANY.slice(1)]);
    await check('list');
    await page.getByRole('button', { name: 'Editar', exact: true }).first().click();
    await check('editor');
    await page.keyboard.press('Escape');
    await run(page, 100);
    await page.getByRole('button', { name: 'Girar', exact: true }).first().click();
    await check('wheel');
    await spin(page);
    await check('result');
    await context.close();
  }
  assert.deepEqual(found, [], found.join('\n'));
});
