import { assert, open, scene, button, obj, run, toMenu, dismissRateUs } from './helpers.mjs';

async function toEditor(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, 'Mis frases').click();
  await run(page, 50);
  assert.equal(await scene(page), 'CreateYN');
}

const rows = (page) => page.locator('[data-object="YNText"]:visible').allTextContents();

test('own statements survive reloads, show as typed and never split on #', async ({ context, base }) => {
  const page = await open(context, base);
  await toEditor(page);
  const input = page.getByRole('textbox', { name: 'Tu frase' });
  const quoted = 'Canté "Despacito" en un velorio';
  const html = '<img src=x onerror=alert(1)> <b>negrita</b>';
  await input.fill(quoted);
  await button(page, 'Agregar').click();
  await input.fill(html);
  await input.press('Enter');
  await input.pressSequentially('Usé #hashtags');
  assert.equal(await input.inputValue(), 'Usé hashtags');
  assert.match(await obj(page, 'Aviso').textContent(), /#/);
  await button(page, 'Borrar texto').click();
  await run(page, 50);

  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await toEditor(page);
  await button(page, 'Ver lista').click();
  await run(page, 100);
  assert.deepEqual(await rows(page), [`1: ${quoted}`, `2: ${html}`]);
  assert.equal(await page.locator('img').count(), 0, 'typed HTML stays text');

  // In a game of only the players' statements.
  await button(page, 'Volver').click();
  await run(page, 50);
  await button(page, 'Volver').click();
  await run(page, 50);
  for (const c of ['Barderos', 'Sexuales', 'Alcohólicos', 'Tranquilos']) await button(page, c).click();
  await button(page, '¡A jugar!').click();
  await run(page, 100);
  const seen = new Set();
  for (let i = 0; i < 2; i++) {
    seen.add(await obj(page, 'text').textContent());
    await button(page, 'Siguiente').click();
    await run(page, 20);
  }
  assert.deepEqual([...seen].sort(), [quoted, html].sort());

  // Delete one; it stays deleted after a reload.
  await button(page, 'Mis frases').click();
  await run(page, 50);
  await button(page, 'Ver lista').click();
  await run(page, 100);
  await page.locator('[data-object="DeleteItem"]:visible').first().click();
  await run(page, 100);
  assert.deepEqual(await rows(page), [`1: ${html}`]);
  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await toEditor(page);
  await button(page, 'Ver lista').click();
  await run(page, 100);
  assert.deepEqual(await rows(page), [`1: ${html}`]);
  assert.equal(await page.evaluate(() => localStorage.getItem('Personalizados')), `${html}#`);
});

test('a full storage tells the player and keeps the list as stored', async ({ context, base }) => {
  await context.addInitScript(() => {
    const real = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
      if (k === 'Personalizados' && window.__full) throw new DOMException('full', 'QuotaExceededError');
      return real.call(this, k, v);
    };
  });
  const page = await open(context, base);
  await toEditor(page);
  await page.evaluate(() => { window.__full = true; });
  const input = page.getByRole('textbox', { name: 'Tu frase' });
  await input.fill('No entra');
  await button(page, 'Agregar').click();
  await run(page, 50);
  assert.match(await obj(page, 'Aviso').textContent(), /No se pudo guardar/);
  assert.equal(await input.inputValue(), 'No entra');
  await button(page, 'Ver lista').click();
  await run(page, 100);
  assert.deepEqual(await rows(page), []);
});

test('stored statements come back unchanged through a save, a NUL and a lone surrogate half included', async ({ context, base }) => {
  const stored = 'Con\u0000nulo adentro#Medio \uD83D suelto#Normal#';
  await context.addInitScript((v) => {
    if (location.protocol !== 'http:') return;
    if (!sessionStorage.getItem('seeded')) { sessionStorage.setItem('seeded', '1'); localStorage.setItem('Personalizados', v); }
  }, stored);
  const page = await open(context, base);
  await toEditor(page);
  await page.getByRole('textbox', { name: 'Tu frase' }).fill('Nueva');
  await button(page, 'Agregar').click();
  await run(page, 50);
  assert.equal(await page.evaluate(() => localStorage.getItem('Personalizados')), stored + 'Nueva#');
  await button(page, 'Ver lista').click();
  await run(page, 100);
  assert.equal((await rows(page)).length, 4);
});

test('a store that cannot be read is never written over', async ({ context, base }) => {
  await context.addInitScript(() => {
    if (location.protocol !== 'http:') return;
    localStorage.setItem('Personalizados', 'Mía#');
    localStorage.setItem('LaunchCount', '5');
    Storage.prototype.getItem = function () { throw new DOMException('denied', 'SecurityError'); };
  });
  const page = await open(context, base);
  await toEditor(page);
  await page.getByRole('textbox', { name: 'Tu frase' }).fill('Otra');
  await button(page, 'Agregar').click();
  await run(page, 50);
  assert.match(await obj(page, 'Aviso').textContent(), /No se pudo guardar/);
  const kept = await page.evaluate(() => [localStorage.Personalizados, localStorage.LaunchCount]);
  assert.deepEqual(kept, ['Mía#', '5']);
});
