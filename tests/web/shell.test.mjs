import { assert, open, scene, button, obj, run, toMenu } from './helpers.mjs';

test('splash, then the menu at 5.2 s with its five games and the banner', async ({ context, base }) => {
  const page = await open(context, base);
  assert.equal(await scene(page), 'Splash');
  await run(page, 5000);
  assert.equal(await scene(page), 'Splash');
  await run(page, 300);
  assert.equal(await scene(page), 'Menu');
  for (const name of ['Yo nunca', 'La papa', 'Concentrados', 'Ruleta', 'Que soy']) {
    assert.ok(await button(page, name).isVisible(), name);
  }
  await run(page, 700);
  assert.ok(await page.locator('[data-ad="banner"]').isVisible(), 'banner after its load');
  await button(page, 'Ruleta').click();
  await run(page, 50);
  assert.ok(await page.locator('[data-ad="banner"]').isHidden(), 'banner gone after a game button');
  assert.equal(await scene(page), 'Ruleta intro');
});

test('the rate-us pop-up shows on the third load only', async ({ context, base }) => {
  const page = await open(context, base);
  for (let launch = 1; launch <= 4; launch++) {
    if (launch > 1) {
      await page.reload();
      await page.waitForFunction(() => window.__qp);
    }
    await toMenu(page);
    assert.equal(await obj(page, 'RateUsPopUp').isVisible(), launch === 3, `launch ${launch}`);
    if (launch === 3) {
      await button(page, 'Más tarde').click();
      await run(page, 50);
      assert.ok(await obj(page, 'RateUsPopUp').isHidden());
    }
  }
});

test('Escape on the menu quits to the closed screen, which starts again', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await page.keyboard.press('Escape');
  await run(page, 50);
  assert.ok(await page.getByText('¡Hasta la próxima!').isVisible());
  await button(page, 'Volver a jugar').click();
  await run(page, 50);
  assert.equal(await scene(page), 'Splash');
  assert.equal(await page.evaluate(() => localStorage.getItem('LaunchCount')), '2');
});

test('with storage disabled the game still runs, keeping settings in memory', async ({ context, base }) => {
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('disabled', 'SecurityError'); } });
  });
  const page = await open(context, base);
  await toMenu(page);
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, 'Mis frases').click();
  await run(page, 50);
  await page.getByRole('textbox', { name: 'Tu frase' }).fill('Jugué sin memoria');
  await button(page, 'Agregar').click();
  await run(page, 50);
  assert.match(await obj(page, 'Aviso').textContent(), /No se pudo guardar/);
  assert.equal(await scene(page), 'CreateYN');
});
