import { assert, open, scene, button, obj, run, toMenu, until, dismissRateUs } from './helpers.mjs';

// Where the focus is: the object's name, or the element's id.
const focused = (page) => page.evaluate(() => {
  const el = document.activeElement;
  return el?.closest('[data-object]')?.dataset.object ?? (el?.id ? '#' + el.id : el?.tagName);
});
const selector = (name) => (name.startsWith('#') ? name : `[data-object="${name}"]`);
// Behind a dialog: inert, and so it takes no focus (no Space or Enter on it)
// and no click, and screen readers skip it.
const behindDialog = (page, name) => page.locator(selector(name)).first().evaluate((el) => {
  el.focus();
  return !!el.closest('[inert]') && document.activeElement !== el;
});

async function vibrations(context) {
  await context.addInitScript(() => {
    window.__buzz = 0;
    navigator.vibrate = () => { window.__buzz++; return true; };
  });
}
const buzzes = (page) => page.evaluate(() => window.__buzz);

async function toWheel(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Ruleta');
}

const dialogs = [
  {
    what: 'the rate-us pop-up',
    async open(page) {
      await page.evaluate(() => { localStorage.setItem('LaunchCount', '2'); localStorage.setItem('DelayPopUpRate', '3'); });
      await page.reload();
      await page.waitForFunction(() => window.__qp);
      await toMenu(page);
    },
    title: '¿Te está gustando?', first: 'RateUs', behind: ['BotonYoNunca', 'Instagram'],
    async close(page) {
      await page.keyboard.press('Tab');
      assert.equal(await focused(page), 'RateUsLater');
      await page.keyboard.press('Enter');
    },
  },
  {
    what: 'the Ruleta result',
    async open(page) {
      await toWheel(page);
      await button(page, '¡Girar!').click();
      assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 7000 }));
    },
    title: '¡Te tocó!', first: 'BContinuar', behind: ['Spin', 'BackButton'], back: 'Spin',
    close: (page) => page.keyboard.press('Enter'),
  },
  {
    what: 'the Concentrados result',
    async open(page) {
      await toMenu(page);
      await dismissRateUs(page);
      for (const name of ['Concentrados', 'Cuenta atrás', '2 jugadores']) {
        await button(page, name).click();
        await run(page, 60);
      }
      await page.keyboard.down('1');
      await page.keyboard.down('2');
      await run(page, 300);
      await page.keyboard.up('1');
      await run(page, 200);
      await page.keyboard.up('2');
      assert.ok(await until(page, () => obj(page, 'endPanel').isVisible(), { max: 4000 }));
    },
    title: '¡Terminó la ronda!', first: 'Continuar', behind: ['Jugador 1', 'BackButton'],
    close: (page) => page.keyboard.press('Enter'), // a new round
  },
  {
    what: 'the closed screen',
    async open(page) {
      await toMenu(page);
      await dismissRateUs(page);
      await page.keyboard.press('Escape');
      await run(page, 50);
    },
    title: '¡Hasta la próxima!', first: '#again', behind: ['BotonYoNunca', '#ad-banner'],
    close: (page) => page.keyboard.press('Enter'), // plays again
  },
];

test('overlays are dialogs: the focus moves in and back, and what lies behind is inert', async ({ context, base }) => {
  const page = await open(context, base);
  for (const d of dialogs) {
    await page.goto(page.url());
    await page.waitForFunction(() => window.__qp);
    await d.open(page);
    await run(page, 50);
    const dialog = page.getByRole('dialog', { name: d.title });
    assert.ok(await dialog.isVisible(), d.what);
    assert.equal(await dialog.getAttribute('aria-modal'), 'true', d.what);
    assert.equal(await focused(page), d.first, `${d.what}: the focus is on its first button`);
    // Tabbing never reaches what is behind it.
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('Tab');
      assert.ok(await page.evaluate(() => !document.activeElement.closest('[inert]')), `${d.what}: tab ${i + 1}`);
    }
    await page.locator(selector(d.first)).first().focus();
    for (const name of d.behind) assert.ok(await behindDialog(page, name), `${d.what}: ${name} is behind it`);

    await d.close(page);
    await run(page, 100);
    assert.ok(await dialog.isHidden(), `${d.what} closes`);
    assert.equal(await page.locator('[inert]').count(), 0, `${d.what}: nothing is left inert`);
    if (d.back) assert.equal(await focused(page), d.back, `${d.what}: the focus is back`);
  }
});

test('Space on the Ruleta screen restarts a spin while held, whatever has the focus, and presses no button', async ({ context, base }) => {
  await vibrations(context);
  // Every restart counts as a spin, so the eighth would put up an advert and
  // pause the wheel: here no advert ever loads.
  const page = await open(context, base, 'nosw&adload=0.5&adfail=1');
  await toWheel(page);
  // How far the wheel has turned clockwise, in degrees, from an angle read before.
  const angle = () => obj(page, 'Rueda').evaluate((el) => +(/rotate\((-?[\d.]+)deg\)/.exec(el.style.transform)?.[1] ?? 0));
  const since = async (from) => ((await angle()) - from + 720) % 360;

  // Right after the tap the focus is on "¡Girar!": Space still goes to the wheel.
  await button(page, '¡Girar!').click();
  await run(page, 500);
  assert.equal(await focused(page), 'Spin');
  await page.keyboard.down(' ');
  await run(page, 100);
  const before = await buzzes(page), from = await angle();
  await run(page, 1000);
  const turned = await since(from), spins = (await buzzes(page)) - before;
  // Held, it restarts the spin at every physics step (50 a second): one
  // degree a step, and a vibration for each restart.
  assert.ok(turned > 45 && turned < 55, `turned ${turned}°`);
  assert.ok(spins > 45 && spins < 55, `${spins} restarts`);
  await page.keyboard.up(' ');
  assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 7000 }), 'the spin runs out');

  // With the result up, Space does nothing, not even on its focused button.
  assert.equal(await focused(page), 'BContinuar');
  const shown = await buzzes(page);
  await page.keyboard.press(' ');
  await run(page, 300);
  assert.ok(await obj(page, 'endCanvas').isVisible());
  assert.equal(await buzzes(page), shown);

  // At rest, with the focus back on "¡Girar!", it neither spins nor presses.
  await page.keyboard.press('Enter');
  await run(page, 100);
  assert.equal(await focused(page), 'Spin');
  const rest = await angle();
  await page.keyboard.press(' ');
  await run(page, 500);
  assert.equal(await since(rest), 0);
  assert.equal(await buzzes(page), shown);
});
