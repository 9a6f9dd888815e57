// Que soy's "Mis palabras": a deck written on the phone (typed and pasted),
// played as a category, shared as a link and deleted; its screens fit the
// smallest phone, a tall one and a phone on its side.
import { assert, open, scene, button, obj, run, toMenu, dismissRateUs, layoutProblems } from './helpers.mjs';
import { skip } from './walk.mjs';

// From the splash to the group's decks, through the category layer.
async function toDecks(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Que soy').click();
  await run(page, 100);
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, 'Mis palabras').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Mis palabras');
}

// Both layers have a notice and a count: the one on show.
const shown = (page, name) => page.locator(`[data-object="${name}"]:visible`).first();
const text = async (page, name) => (await shown(page, name).textContent()).trim();
const shownRows = (page, list, row) => page.locator(`[data-object="${list}"] [data-object="${row}"]`).evaluateAll((rows) =>
  rows.filter((r) => r.getClientRects().length).map((r) => r.textContent.trim()));

const TYPED = ['Tiza', 'Recreo', 'Timbre', 'Boletín', 'Preceptor', 'Guardapolvo'];
const PASTED = ['Acto patrio', 'Rateada', 'Amonestación', 'Libreta', 'Tiza'];
const DECK = [...TYPED, ...PASTED.slice(0, 4)];

test('Mis palabras: a deck typed and pasted is played, shared and deleted', async ({ context, base }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await open(context, base);
  await toDecks(page);
  assert.ok(await obj(page, 'Vacia').isVisible());
  await button(page, 'Nuevo mazo').click();
  await run(page, 50);

  await page.getByRole('textbox', { name: 'Nombre del mazo' }).fill('Profes');
  const field = page.getByRole('textbox', { name: 'Palabra para adivinar' });
  for (const w of TYPED) {
    await field.fill(w);
    await field.press('Enter');
    await run(page, 20);
  }
  await field.fill('tiza');
  await button(page, 'Agregar').click();
  await run(page, 50);
  assert.equal(await text(page, 'Aviso'), '«tiza» ya está en el mazo.');
  await field.fill('');
  await button(page, 'Guardar').click();
  await run(page, 50);
  assert.equal(await text(page, 'Aviso'), 'Un mazo lleva por lo menos 10 palabras y este tiene 6.');

  // Pasted as the phone does it: a line each, the last one already in.
  await page.evaluate((t) => navigator.clipboard.writeText(t), PASTED.join('\n'));
  await field.focus();
  await page.keyboard.press('Control+V');
  await run(page, 50);
  assert.equal(await text(page, 'Aviso'), 'Sumamos 4. «Tiza» ya está en el mazo.');
  assert.equal(await field.inputValue(), '');
  assert.equal(await text(page, 'Cuantas'), '10 de 10–300');
  assert.deepEqual(await shownRows(page, 'Palabras', 'Palabra'), [...DECK].reverse(), 'newest first');
  await button(page, 'Guardar').click();
  await run(page, 50);
  assert.equal(await text(page, 'Aviso'), 'Guardamos «Profes».');
  assert.deepEqual(await shownRows(page, 'Lista', 'Nombre'), ['Profes']);
  assert.deepEqual(await shownRows(page, 'Lista', 'Cuantas'), ['10 palabras']);

  // "Compartir": the game asks the page for a link, and the page shares it.
  await page.evaluate(() => {
    window.__events = [];
    window.__shared = [];
    window.__qp.addHooks({ onEvent: (name, payload) => window.__events.push([name, payload]) });
    navigator.share = async (data) => { window.__shared.push(data); };
    navigator.clipboard.writeText = async () => { throw new Error('share first'); };
  });
  await button(page, 'Compartir «Profes»').click();
  await run(page, 200);
  const asked = await page.evaluate(() => window.__events.filter(([name]) => name === 'share-link'));
  assert.equal(asked.length, 1);
  assert.ok(asked[0][1].length > 0, 'with the deck in it');
  await page.waitForFunction(() => window.__shared.length === 1);
  assert.match(await page.evaluate(() => window.__shared[0].url), /#c1\.[\w-]+$/);

  // "Jugar": the round as with any category, on the deck's words.
  await button(page, 'Jugar «Profes»').click();
  await run(page, 200);
  assert.equal(await scene(page), 'Que soy');
  assert.equal(await text(page, 'introductionPanelTitle'), 'Profes');
  await page.keyboard.press('ArrowRight');
  await run(page, 3200);
  for (const key of ['ArrowUp', 'ArrowUp', 'ArrowDown']) {
    await page.keyboard.down(key);
    await run(page, 100);
    await page.keyboard.up(key);
    await run(page, 100);
  }
  await skip(page, 61000);
  assert.ok(await obj(page, 'EndGamePanel').isVisible(), 'the turn ended');
  assert.equal(await text(page, 'EndGameText'), 'De 10 tragos iniciales tomás 8');
  const rundown = await shownRows(page, 'Filas', 'Palabra');
  assert.equal(rundown.length, 4);
  assert.equal(new Set(rundown).size, 4, 'no word twice');
  for (const row of rundown) assert.ok(DECK.includes(row), row);

  // Back through the category layer; the deck goes after a question.
  await button(page, 'Cambiar categoría').click();
  await run(page, 100);
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, 'Mis palabras').click();
  await run(page, 100);
  await button(page, 'Borrar «Profes»').click();
  await run(page, 50);
  assert.equal(await text(page, 'Texto'), '¿Borramos «Profes»? Sus 10 palabras se pierden.');
  await button(page, 'Cancelar').click();
  await run(page, 50);
  assert.deepEqual(await shownRows(page, 'Lista', 'Nombre'), ['Profes']);
  await button(page, 'Borrar «Profes»').click();
  await run(page, 50);
  await button(page, 'Borrar').click();
  await run(page, 50);
  assert.deepEqual(await shownRows(page, 'Lista', 'Nombre'), []);
  assert.ok(await obj(page, 'Vacia').isVisible());
  assert.equal(await page.evaluate(() => localStorage.getItem('MisPalabras')), '1\n');
});

// Twenty decks, the longest names and words the rules allow.
const LONG = 'W'.repeat(24);
function stored() {
  let out = '1\n';
  for (let d = 0; d < 20; d++) {
    out += (d ? `Mazo ${d}` : LONG) + '\n';
    const n = d ? 10 : 300;
    for (let i = 0; i < n; i++) out += '\t' + (i ? `Palabra ${i}` : 'W'.repeat(40)) + '\n';
  }
  return out;
}

test('the decks, the editor, the question and a deck\'s round fit every phone', async ({ base, phone }) => {
  const found = [];
  for (const [width, height] of [[320, 568], [390, 844], [844, 390]]) {
    const where = `${width}×${height}`;
    const context = await phone({ width, height });
    await context.addInitScript((s) => { try { localStorage.setItem('MisPalabras', s); } catch { /* storage off */ } }, stored());
    const page = await open(context, base);
    const check = async (what) => {
      await run(page, 100);
      for (const p of await layoutProblems(page)) found.push(`${where} ${what}: ${p}`);
      if (process.env.QP_SHOTS) await page.screenshot({ path: `${process.env.QP_SHOTS}/mis-palabras-${width}x${height}-${what}.png` });
    };
    await toMenu(page);
    await dismissRateUs(page);
    await button(page, 'Que soy').click();
    await run(page, 100);
    await button(page, 'Elegir categoría').click();
    await check('categories');
    await button(page, 'Mis palabras').click();
    await run(page, 100);
    assert.equal((await shownRows(page, 'Lista', 'Nombre')).length, 20);
    await button(page, 'Nuevo mazo').click();
    await check('decks');
    assert.equal(await text(page, 'Aviso'), 'Ya tenés 20 mazos, el máximo. Borrá uno para armar otro.');
    await button(page, `Borrar «${LONG}»`).click();
    await check('question');
    await button(page, 'Cancelar').click();
    await button(page, `Editar «${LONG}»`).click();
    await run(page, 50);
    assert.equal(await text(page, 'Cuantas'), '300 de 10–300');
    await page.getByRole('textbox', { name: 'Palabra para adivinar' }).fill('Una más');
    await button(page, 'Agregar').click();
    await check('editor');
    assert.equal(await text(page, 'Aviso'), 'Ya son 300 palabras, el máximo del mazo.');
    await button(page, 'Cancelar').click();
    await run(page, 50);
    await button(page, `Jugar «${LONG}»`).click();
    await run(page, 200);
    await check('introduction');
    await page.keyboard.press('ArrowRight');
    await run(page, 3200);
    for (let i = 0; i < 4; i++) {
      await page.keyboard.down('ArrowUp');
      await run(page, 100);
      await page.keyboard.up('ArrowUp');
      await run(page, 100);
    }
    await skip(page, 61000);
    await check('end');
    await context.close();
  }
  assert.deepEqual(found, [], found.join('\n'));
});
