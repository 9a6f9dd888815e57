import { assert, open, scene, button, obj, run, toMenu } from './helpers.mjs';

async function toRound(page, players) {
  await toMenu(page);
  await button(page, 'Concentrados').click();
  await run(page, 50);
  await button(page, 'Cuenta atrás').click();
  await run(page, 50);
  await button(page, `${players} jugadores`).click();
  await run(page, 100);
  assert.equal(await scene(page), `Cuenta atras ${players} jugadores`);
}

const pad = (page, n) => page.locator(`[data-object="Jugador ${n}"]`);
const inPad = (page, n, child) => pad(page, n).locator(`[data-object="${child}"]`);
const shown = async (page, n, child) => (await inPad(page, n, child).textContent()).trim();

test('three fingers hold, lift one by one, and the ranks follow the order they lifted', async ({ context, base }) => {
  const page = await open(context, base);
  await toRound(page, 3);
  assert.equal(await pad(page, 1).evaluate((el) => getComputedStyle(el).touchAction), 'none');
  assert.equal(await page.getByRole('group', { name: 'Jugador 3' }).count(), 1);

  const cdp = await page.context().newCDPSession(page);
  const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  const points = [];
  for (let n = 1; n <= 3; n++) {
    const b = await pad(page, n).boundingBox();
    points.push({ x: b.x + b.width / 2, y: b.y + b.height / 2, id: n });
  }
  await touch('touchStart', points); // three fingers in one event
  await run(page, 100);
  assert.equal(await obj(page, 'Consigna').textContent(), '¡Soltá lo más cerca del 0!');
  assert.ok(+(await shown(page, 1, 'TimeText')) < 1000, 'the number falls');

  const order = [2, 3, 1]; // who lifts first, second, last
  for (const n of order) {
    await run(page, 400);
    await touch('touchEnd', [points[n - 1]]); // Chromium lifts just the points named
  }
  await run(page, 200);
  const values = {};
  for (const [i, n] of order.entries()) {
    assert.equal(await shown(page, n, 'PositionText'), String(3 - i), `rank of player ${n}`);
    values[n] = +(await shown(page, n, 'TimeText'));
  }
  assert.ok(values[2] > values[3] && values[3] > values[1] && values[1] > 0, JSON.stringify(values));

  await run(page, 2100);
  assert.ok(await obj(page, 'endPanel').isVisible());
  assert.equal(await obj(page, 'finishedText').textContent(), 'el 3º bebe 1 shot o 5 tragos');
  await button(page, 'Continuar').click();
  await run(page, 100);
  assert.equal(await shown(page, 1, 'TimeText'), '1000', 'a fresh round');
});

test('on a computer, the keys 1 to 6 are fingers resting on the pads', async ({ context, base }) => {
  const page = await open(context, base);
  await toRound(page, 2);
  await page.keyboard.down('1');
  await page.keyboard.down('1'); // auto-repeat: still one finger
  await page.keyboard.down('5'); // no fifth pad here
  await run(page, 50);
  assert.match(await pad(page, 1).getAttribute('class'), /\bheld\b/);
  assert.equal(await obj(page, 'Consigna').textContent(), 'Falta 1 dedo');
  await page.keyboard.down('2');
  await run(page, 300);
  assert.equal(await obj(page, 'Consigna').textContent(), '¡Soltá lo más cerca del 0!');
  await page.keyboard.up('2');
  await run(page, 300);
  await page.keyboard.up('1');
  await run(page, 100);
  assert.equal(await shown(page, 1, 'PositionText'), '1');
  assert.equal(await shown(page, 2, 'PositionText'), '2');
  await run(page, 2100);
  assert.equal(await obj(page, 'finishedText').textContent(), 'el 2º bebe 1 shot o 5 tragos');
});
