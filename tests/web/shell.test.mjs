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

// A page whose every frame starts 8 ms late (a slow phone): a tap waits one
// frame for its drawing, and one only; its sound starts during the tap.
test('on late frames a tap is drawn one frame later, never more; its sound starts during the tap', async ({ context, base }) => {
  await context.addInitScript(() => {
    const w = (window.__late = { on: false, frames: 0 });
    const loop = () => { // before the game's own frame, every frame
      w.frames++;
      if (w.on) for (const t = performance.now(); performance.now() - t < 8;);
      requestAnimationFrame(loop);
    };
    requestAnimationFrame(loop);
    if (location.protocol === 'http:') localStorage.setItem('Mayor18', '1'); // a returning adult player
    w.sounds = 0;
    for (const P of [AudioScheduledSourceNode.prototype, AudioBufferSourceNode.prototype]) {
      const start = P.start;
      P.start = function (...a) { w.sounds++; return start.apply(this, a); };
    }
  });
  const page = await context.newPage();
  await page.goto(base + '?nosw&adload=0&adfail=1');
  await page.waitForFunction(() => document.querySelector('#stage')?.dataset.scene === 'Menu', null, { timeout: 15000 });
  await page.evaluate(() => {
    const w = window.__late, stage = document.getElementById('stage');
    w.on = true;
    const yoNunca = stage.querySelector('[data-object="BotonYoNunca"]');
    yoNunca.addEventListener('click', () => { w.tapFrame = w.frames; w.soundsInTap = w.sounds; }); // after the game's own
    new MutationObserver(() => { w.drawnFrame ??= w.frames; }).observe(stage, { childList: true, subtree: true });
  });
  await button(page, 'Yo nunca').click();
  await page.waitForFunction(() => document.querySelector('#stage').dataset.scene === 'Yo nunca intro', null, { timeout: 10000 });
  const w = await page.evaluate(() => window.__late);
  assert.ok(w.soundsInTap >= 1, 'the tick sounds in the tap itself');
  assert.equal(w.drawnFrame - w.tapFrame, 2, 'the frame after the tap shows the press; the next, what the tap changed');
});
