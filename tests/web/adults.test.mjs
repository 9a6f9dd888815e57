import { assert, open, scene, button, obj, run } from './helpers.mjs';

// The first launch asks, over the menu, whether the players are adults;
// once one says so, never again. Leaving is the menu's own back action.
async function menuFirst(page) {
  await run(page, 5300);
  assert.equal(await scene(page), 'Menu');
}

test('a first launch asks for 18 or more, as a dialog: "Salir" and the back key leave, a yes is kept', async ({ context, base }) => {
  const page = await open(context, base, undefined, { adult: false });
  await menuFirst(page);
  const dialog = page.getByRole('dialog', { name: '🔞 Solo para mayores' });
  assert.equal(await dialog.isVisible(), true);
  assert.match(await dialog.textContent(), /mayores de 18/);
  assert.match(await dialog.textContent(), /Tomá agua entre ronda y ronda, y el que maneja no toma\./);
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Tengo 18 o más');
  assert.equal(await obj(page, 'BotonYoNunca').evaluate((b) => !!b.closest('[inert]')), true, 'the menu waits behind it');
  await page.keyboard.press('Escape');
  await run(page, 100);
  assert.equal(await page.locator('#closed').isVisible(), true, 'the back key is "Salir"');

  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await menuFirst(page);
  await button(page, 'Salir').click();
  await run(page, 100);
  assert.equal(await page.locator('#closed').isVisible(), true);

  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await menuFirst(page);
  await button(page, 'Tengo 18 o más').click();
  await run(page, 100);
  assert.equal(await obj(page, 'AvisoEdad').isVisible(), false);
  // The third launch: the rate-us pop-up, beneath, as on any phone.
  assert.equal(await page.getByRole('dialog', { name: '¿Te está gustando?' }).isVisible(), true);
  await button(page, 'Más tarde').click();
  await run(page, 100);
  await button(page, 'Yo nunca').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Yo nunca intro');

  // Never asked again.
  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await menuFirst(page);
  assert.equal(await obj(page, 'AvisoEdad').isVisible(), false);
  assert.deepEqual(await page.evaluate(() => [localStorage.Mayor18, localStorage.LaunchCount]), ['1', '1']);
});
