import { assert, open, scene, button, obj, run, toMenu, until } from './helpers.mjs';

const WHITE = 'rgb(255, 255, 255)', GREEN = 'rgb(0, 255, 0)', RED = 'rgb(255, 0, 0)';
const G = 9.81;

// The browser's sign: lying face up reads z = +9.81.
const motion = (page, x, y, z) => page.evaluate(([x, y, z]) => window.dispatchEvent(
  new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x, y, z }, interval: 16 })), [x, y, z]);
const tint = (page) => obj(page, 'Fondo').evaluate((el) => getComputedStyle(el).backgroundColor);
const word = (page) => obj(page, 'InGameText').textContent();
const shown = (page, name) => obj(page, name).isVisible();

async function toGame(page, category) {
  await toMenu(page);
  await button(page, 'Que soy').click();
  await run(page, 50);
  assert.equal(await scene(page), 'Que soy intro');
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, category).click();
  await run(page, 100);
  assert.equal(await scene(page), 'Que soy');
}

async function vibrations(context) {
  await context.addInitScript(() => {
    window.__buzz = 0;
    navigator.vibrate = () => { window.__buzz++; return true; };
  });
}

test('a round played by tilting: countdown, tinted answers, time out, end text', async ({ context, base }) => {
  await vibrations(context);
  const page = await open(context, base);
  await toGame(page, 'Animales');
  await page.evaluate(() => { window.__buzz = 0; }); // the menu's own buzz
  await motion(page, 0, G, 0); // in the hand, upright
  await run(page, 100);
  assert.match(await obj(page, 'EstadoSensor').textContent(), /Sensor de movimiento listo/);
  assert.equal(await obj(page, 'introductionPanelTitle').textContent(), 'Animales');

  await motion(page, -G, 0, 0); // right edge down
  await run(page, 100);
  assert.ok(await shown(page, 'PreparateText'));
  assert.equal(await obj(page, 'Timer321').textContent(), '3');
  assert.equal(await obj(page, 'InGamePanel').evaluate((el) => el.style.transform), '');
  await run(page, 2000);
  assert.ok(await shown(page, 'InGameText'));
  assert.match(await obj(page, 'GeneralTimer').textContent(), /^(60|59)$/);
  assert.equal(await tint(page), WHITE);
  // A tap does nothing while the sensor reports.
  await page.mouse.move(60, 420);
  await page.mouse.down();
  await run(page, 50);
  await page.mouse.up();
  assert.equal(await tint(page), WHITE);

  const seen = [await word(page)];
  for (const [z, colour] of [[0.9 * G, GREEN], [0.9 * G, GREEN], [-0.9 * G, RED]]) {
    await motion(page, -0.44 * G, 0, z);
    await run(page, 50);
    assert.equal(await tint(page), colour);
    await motion(page, -G, 0, 0); // upright again: the next word
    await run(page, 50);
    assert.equal(await tint(page), WHITE);
    seen.push(await word(page));
  }
  assert.equal(new Set(seen).size, 4, seen.join(', '));
  assert.equal(await page.evaluate(() => window.__buzz), 3);

  await run(page, 60500);
  assert.ok(await shown(page, 'EndGamePanel'));
  assert.equal(await obj(page, 'EndGameText').textContent(), 'De 10 tragos iniciales tomás 8');

  // The next player holds it the other way: the play content turns half a turn.
  await motion(page, 0, G, 0);
  await button(page, 'Siguiente jugador').click();
  await run(page, 50);
  assert.ok(await shown(page, 'IntroductionPanel'));
  await motion(page, G, 0, 0); // left edge down
  await run(page, 100);
  assert.match(await obj(page, 'InGamePanel').evaluate((el) => el.style.transform), /rotate\(-180deg\)/);
});

test('without a sensor the arrow keys start and score a round', async ({ context, base }) => {
  const page = await open(context, base);
  await toGame(page, 'Lugares');
  await run(page, 1600);
  await page.keyboard.press('ArrowRight');
  await run(page, 100);
  assert.ok(await shown(page, 'PreparateText'));
  await run(page, 2000);
  assert.ok(await shown(page, 'InGameText'));

  const first = await word(page);
  await page.keyboard.down('ArrowDown');
  await run(page, 100);
  assert.equal(await tint(page), RED);
  await page.keyboard.up('ArrowDown');
  await run(page, 50);
  assert.equal(await tint(page), WHITE);
  assert.notEqual(await word(page), first);
  for (let i = 0; i < 10; i++) {
    await page.keyboard.down('ArrowUp');
    await run(page, 100); // held: counts once
    assert.equal(await tint(page), i < 9 ? GREEN : WHITE, `guess ${i + 1}`);
    await page.keyboard.up('ArrowUp');
    await run(page, 50);
  }
  assert.ok(await shown(page, 'EndGamePanel'));
  assert.equal(await obj(page, 'EndGameText').textContent(), 'De 10 tragos iniciales tomás 0');
  // Next turn: the phone is back in the hand, nothing starts by itself.
  await button(page, 'Siguiente jugador').click();
  await run(page, 500);
  assert.ok(await shown(page, 'IntroductionPanel'));
});

test('a phone without the sensor plays with the start button and the tap zones', async ({ context, base }) => {
  const page = await open(context, base);
  await toGame(page, 'Comidas');
  await run(page, 1600);
  // Browsers that ask first: asking, and finding no sensor after all.
  if (await button(page, 'Activar sensores').isVisible()) {
    await button(page, 'Activar sensores').click();
    assert.ok(await until(page, () => button(page, 'Empezar sin sensor').isVisible(), { max: 3000 }));
  }
  assert.match(await obj(page, 'EstadoSensor').textContent(), /Sin sensor/);
  await button(page, 'Empezar sin sensor').click();
  await run(page, 2200);
  assert.ok(await shown(page, 'InGameText'));
  // The word reads upright with the right edge down, so the group's top is the screen's left half.
  const box = await page.locator('#stage').boundingBox();
  for (const [x, colour] of [[0.2, GREEN], [0.8, RED], [0.3, GREEN]]) {
    await page.mouse.move(box.x + box.width * x, box.y + box.height * 0.5);
    await page.mouse.down();
    await run(page, 50);
    assert.equal(await tint(page), colour, `x ${x}`);
    await page.mouse.up();
    await run(page, 50);
    assert.equal(await tint(page), WHITE);
  }
  await run(page, 60000);
  assert.equal(await obj(page, 'EndGameText').textContent(), 'De 10 tragos iniciales tomás 8');
});

test('without a sensor the tap halves follow the word when the browser turns the screen', async ({ phone, base }) => {
  // Started in the hand, upright; on the forehead the browser turns the screen
  // to the left edge down (angle 90) before play begins, or it was turned already.
  const portrait = { width: 390, height: 844 }, sideways = { width: 844, height: 390 };
  for (const [first, then] of [[portrait, sideways], [sideways, null]]) {
    const page = await open(await phone(first), base);
    await toGame(page, 'Comidas');
    await run(page, 1600);
    if (await button(page, 'Activar sensores').isVisible()) {
      await button(page, 'Activar sensores').click();
      assert.ok(await until(page, () => button(page, 'Empezar sin sensor').isVisible(), { max: 3000 }));
    }
    await button(page, 'Empezar sin sensor').click();
    await run(page, 500);
    if (then) await page.setViewportSize(then);
    await run(page, 1700);
    assert.ok(await shown(page, 'InGameText'));
    assert.equal(await page.evaluate(() => screen.orientation.angle), 90);
    // The word reads upright on the turned screen, so the halves are its top and bottom.
    const { width, height } = then || first;
    const top = await obj(page, 'Arriba').boundingBox();
    assert.ok(top.y < height * 0.1 && top.width > width * 0.8, JSON.stringify(top));
    for (const [x, y, colour] of [[0.5, 0.2, GREEN], [0.5, 0.8, RED], [0.1, 0.3, GREEN], [0.9, 0.7, RED]]) {
      await page.mouse.move(width * x, height * y);
      await page.mouse.down();
      await run(page, 50);
      assert.equal(await tint(page), colour, `${JSON.stringify(first)} ${x},${y}`);
      await page.mouse.up();
      await run(page, 50);
    }
  }
});
