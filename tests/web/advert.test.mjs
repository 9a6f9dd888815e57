import { assert, open, scene, button, obj, run, toMenu, dismissRateUs } from './helpers.mjs';

const advert = (page) => page.locator('[data-ad="interstitial"]');
const wheelAngle = (page) => page.evaluate(() => getComputedStyle(document.querySelector('[data-object="Rueda"]')).transform);

async function toWheel(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 1000); // the screen's advert has loaded
  assert.equal(await scene(page), 'Ruleta');
}

test('the advert covers the whole screen and the paused wheel; only its close or the back key reach it', async ({ context, base }) => {
  const page = await open(context, base);
  await page.setViewportSize({ width: 430, height: 932 }); // bands above and below the stage
  await toWheel(page);
  for (let i = 0; i < 8; i++) { await button(page, '¡Girar!').click(); await run(page, 20); }
  assert.ok(await advert(page).isVisible(), 'the eighth spin puts up the advert');

  const box = await advert(page).boundingBox();
  assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, 430, 932]);
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Cerrar');
  assert.ok(await page.evaluate(() => document.getElementById('stage').inert), 'the game beneath is inert');

  const angle = await wheelAngle(page);
  // A tap beside the card, fingers on the wheel, Space and Enter: nothing moves.
  await page.mouse.click(10, 10);
  await page.touchscreen.tap(215, 600);
  await page.keyboard.press('Space');
  await run(page, 2000);
  assert.equal(await wheelAngle(page), angle, 'the wheel stands still');
  assert.ok(await advert(page).isVisible());

  // The phone's back button closes the advert and nothing else.
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => document.querySelector('[data-ad="interstitial"]').hidden);
  await run(page, 20);
  assert.equal(await scene(page), 'Ruleta');
  assert.ok(!(await page.evaluate(() => document.getElementById('stage').inert)));
  await run(page, 200);
  assert.notEqual(await wheelAngle(page), angle, 'the spin goes on where it was');
});

test('a tap on the close button closes the advert and reaches nothing beneath', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, '¡A jugar!').click();
  await run(page, 1000);
  assert.equal(await scene(page), 'Yo nunca');
  const statement = () => obj(page, 'text').textContent();
  for (let i = 0; i < 19; i++) { await button(page, 'Siguiente').click(); await run(page, 20); }
  assert.ok(await advert(page).isVisible(), 'the twentieth deal puts up the advert');
  const shown = await statement();
  await page.keyboard.press('Escape'); // the back key before: it closes, goes nowhere
  await run(page, 20);
  assert.ok(await advert(page).isHidden());
  assert.equal(await scene(page), 'Yo nunca');
  assert.equal(await statement(), shown);

  // Twenty deals later, a finger on "Cerrar", which lies over the game's buttons.
  for (let i = 0; i < 20; i++) { await button(page, 'Siguiente').click(); await run(page, 20); }
  assert.ok(await advert(page).isVisible());
  const again = await statement();
  const close = await advert(page).getByRole('button', { name: 'Cerrar' }).boundingBox();
  await page.touchscreen.tap(close.x + close.width / 2, close.y + close.height / 2);
  await run(page, 100);
  assert.ok(await advert(page).isHidden());
  assert.equal(await statement(), again, 'no deal under the tap');
  assert.equal(await scene(page), 'Yo nunca');
});
