import { assert } from './helpers.mjs';

// Fingers on the pads as WebKit's own TouchEvents, several points in one
// event (document.createTouch and createTouchList, which Safari has too),
// dispatched on the pads so that the page's touch handling does the rest.
// `steps` is a list of [ms to wait, 'touchstart' | 'touchend', [pad numbers]],
// played inside the page so that the driver's round trips do not stretch it.
const fingers = (steps) => new Promise((resolve) => {
  const down = (window.__fingers ||= new Map());
  const touchOf = (n) => {
    const pad = __wk.obj('Jugador ' + n), b = pad.getBoundingClientRect();
    const x = b.left + b.width / 2, y = b.top + b.height / 2;
    return document.createTouch(window, pad, n, x + scrollX, y + scrollY, x, y);
  };
  const play = (i) => {
    if (i === steps.length) return resolve(true);
    const [wait, type, pads] = steps[i];
    setTimeout(() => {
      const changed = pads.map(touchOf);
      for (const [k, n] of pads.entries()) type === 'touchstart' ? down.set(n, changed[k]) : down.delete(n);
      const e = new TouchEvent(type, {
        bubbles: true, cancelable: true, view: window,
        changedTouches: document.createTouchList(...changed),
        touches: document.createTouchList(...down.values()),
        targetTouches: document.createTouchList(...down.values()),
      });
      changed[0].target.dispatchEvent(e);
      play(i + 1);
    }, wait);
  };
  play(0);
});

const inPad = (n, child) => __wk.obj('Jugador ' + n).querySelector(`[data-object="${child}"]`).textContent.trim();

test('Concentrados: three fingers hold, lift one by one, the ranks follow, the loser is told', async ({ page }) => {
  await page.open();
  await page.toMenu();
  await page.click('Concentrados');
  await page.click('Cuenta atrás');
  await page.click('3 jugadores');
  await page.untilScene('Cuenta atras 3 jugadores');
  await page.until(() => __wk.text('Consigna') === 'Todos con un dedo en su color', [], { max: 2000, what: 'the call to hold the pads' });

  // One key is one finger on a computer.
  await page.driver.actions().keyDown('1').perform();
  await page.until(() => __wk.text('Consigna') === 'Faltan 2 dedos' && /\bheld\b/.test(__wk.obj('Jugador 1').className),
    [], { max: 2000, what: 'key 1 to hold pad 1' });
  await page.driver.actions().keyUp('1').perform();
  await page.until(() => __wk.text('Consigna') === 'Todos con un dedo en su color', [], { max: 2000, what: 'key 1 to let go' });

  await page.js(fingers, [[0, 'touchstart', [1, 2, 3]]]);
  await page.until(() => __wk.text('Consigna') === '¡Soltá lo más cerca del 0!', [], { max: 2000, what: 'the round to start with three fingers' });
  const t1 = +(await page.until(`() => { const t = +(${inPad})(1, 'TimeText'); return t < 1000 && String(t); }`, [],
    { max: 2000, what: 'the number to fall' }));
  assert.ok(t1 > 0, `${t1}`);

  const order = [2, 3, 1]; // who lifts first, second, last
  await page.js(fingers, order.map((n) => [400, 'touchend', [n]]));
  const ranks = await page.until(`() => { const r = [1, 2, 3].map((n) => (${inPad})(n, 'PositionText')); return /^\\d,\\d,\\d$/.test(r.join()) && r; }`,
    [], { max: 2000, what: 'three ranks' });
  assert.deepEqual(ranks, ['1', '3', '2'], 'player 1 lifted last, nearest 0');
  const values = await page.js(`() => [1, 2, 3].map((n) => +(${inPad})(n, 'TimeText'))`);
  assert.ok(values[1] > values[2] && values[2] > values[0] && values[0] > 0, JSON.stringify(values));

  await page.untilShown('endPanel', 5000);
  assert.equal(await page.text('finishedText'), 'el 3º bebe 1 shot o 5 tragos');
  await page.click('Continuar');
  await page.until(`() => (${inPad})(1, 'TimeText') === '1000'`, [], { max: 2000, what: 'a fresh round' });
});
