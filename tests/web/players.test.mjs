import { assert, open, scene, button, obj, run, toMenu, dismissRateUs, typeNames } from './helpers.mjs';

const GROUP = ['Sofi', 'Juan', '<b>Lu</b>😀', 'WWWWWWWWWWWWWWWW', 'Mariano Andrés'];

async function toPlayers(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Jugadores').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Jugadores');
}


const rows = (page) => page.locator('[data-object="Nombre"]:visible').allTextContents();

test('the group types its names once: kept as text through a reload, in the order they sit', async ({ context, base }) => {
  const page = await open(context, base);
  await toPlayers(page);
  assert.match(await obj(page, 'Vacia').textContent(), /Todavía no hay nadie/);
  await typeNames(page, [...GROUP, ' sofi ']);
  assert.equal(await obj(page, 'Aviso').textContent(), 'Sofi ya está en la lista.');
  assert.deepEqual(await rows(page), GROUP);
  assert.equal(await page.locator('#stage b').count(), 0, 'a typed tag stays text');
  // Mariano sits second: up three seats.
  for (let i = 0; i < 3; i++) {
    await page.getByRole('button', { name: '↑ Subir a Mariano Andrés' }).click();
    await run(page, 20);
  }
  await page.getByRole('button', { name: '✕ Sacar a Juan' }).click();
  await run(page, 20);
  const seated = ['Sofi', 'Mariano Andrés', '<b>Lu</b>😀', 'WWWWWWWWWWWWWWWW'];
  assert.deepEqual(await rows(page), seated);

  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  assert.equal(await button(page, 'Jugadores · 4').count(), 1);
  await button(page, 'Jugadores · 4').click();
  await run(page, 100);
  assert.deepEqual(await rows(page), seated);
  // The phone's back key leads to the menu.
  await page.keyboard.press('Escape');
  await run(page, 100);
  assert.equal(await scene(page), 'Menu');
});

test('a store that cannot keep the list says so once and writes nothing over what it holds', async ({ context, base }) => {
  await context.addInitScript(() => {
    if (location.protocol !== 'http:') return;
    if (!sessionStorage.getItem('seeded')) {
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('Jugadores', '9\nde una versión nueva\n'); // not ours to read: left alone
      localStorage.setItem('Personalizados', 'Mía#');
    }
  });
  const page = await open(context, base);
  await toPlayers(page);
  assert.match(await obj(page, 'Aviso').textContent(), /No pudimos leer la lista guardada/);
  await typeNames(page, ['Ana', 'Beto']);
  assert.deepEqual(await rows(page), ['Ana', 'Beto']); // played with tonight all the same
  const kept = await page.evaluate(() => [localStorage.Jugadores, localStorage.Personalizados]);
  assert.deepEqual(kept, ['9\nde una versión nueva\n', 'Mía#']);
});
