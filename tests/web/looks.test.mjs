import { assert, open, scene, button, run, toMenu, dismissRateUs } from './helpers.mjs';

// Every button a thumb has to hit is at least 48 CSS px each way on a
// 390 × 844 phone, and nothing shown spills out of the screen.
async function checkScreen(page, where) {
  const problems = await page.evaluate(() => {
    const out = [];
    const stage = document.getElementById('stage').getBoundingClientRect();
    for (const b of document.querySelectorAll('#world button, #world input')) {
      const r = b.getBoundingClientRect();
      if (!r.width || b.closest('[style*="display: none"]')) continue;
      if (r.width < 47.5 || r.height < 47.5) out.push(`${b.dataset.object} is ${r.width.toFixed(0)}×${r.height.toFixed(0)}`);
      if (r.left < stage.left - 1 || r.right > stage.right + 1 || r.top < stage.top - 1 || r.bottom > stage.bottom + 1)
        out.push(`${b.dataset.object} leaves the screen`);
    }
    return out;
  });
  assert.deepEqual(problems, [], where);
}

test('buttons are big enough for a thumb on every screen', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await checkScreen(page, 'Menu');
  const tours = [
    ['Yo nunca', ['¡A jugar!', 'Mis frases', 'Ver lista']],
    ['La papa', []],
    ['Concentrados', ['Cuenta atrás', '4 jugadores']],
    ['Ruleta', ['¡Comenzar!']],
    ['Que soy', ['Elegir categoría', 'Animales']],
  ];
  for (const [game, steps] of tours) {
    await button(page, game).click();
    await run(page, 100);
    await checkScreen(page, await scene(page));
    for (const step of steps) {
      await button(page, step).click();
      await run(page, 100);
      await checkScreen(page, await scene(page));
    }
    await page.goto(page.url());
    await page.waitForFunction(() => window.__qp);
    await toMenu(page);
    await dismissRateUs(page);
  }
});
