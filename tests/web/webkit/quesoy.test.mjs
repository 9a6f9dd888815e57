import { assert } from './helpers.mjs';

const WHITE = 'rgb(255, 255, 255)', GREEN = 'rgb(0, 255, 0)', RED = 'rgb(255, 0, 0)';
const tint = (want) => getComputedStyle(__wk.obj('Fondo')).backgroundColor === want;

// This browser has no motion sensor, so Que soy plays by its tap fallback:
// "Empezar sin sensor", then a finger on the group's half of the screen is a
// guess and on the other half a pass (real pointer presses through the driver).
test('Que soy without a sensor: start button, tap answers tinted, ten guesses end the round', async ({ page }) => {
  await page.open();
  await page.toMenu();
  await page.click('Que soy');
  await page.untilScene('Que soy intro');
  await page.click('Elegir categoría');
  await page.click('Animales');
  await page.untilScene('Que soy');
  assert.equal(await page.until(() => __wk.text('introductionPanelTitle') === 'Animales' && 'Animales', [], { max: 2000, what: 'the category title' }), 'Animales');
  await page.until(() => !!__wk.button('Empezar sin sensor'), [], { max: 4000, what: 'the start button of a phone without a sensor' });
  assert.match(await page.text('EstadoSensor'), /Sin sensor/);

  await page.click('Empezar sin sensor');
  await page.untilShown('PreparateText', 1000);
  assert.equal(await page.text('Timer321'), '3');
  await page.untilShown('InGameText', 5000);
  assert.match(await page.text('GeneralTimer'), /^(60|59|58)$/);
  await page.until(tint, [WHITE], { max: 1000, what: 'a white screen' });

  const stage = await page.js(() => { const b = document.getElementById('stage').getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  const at = (fx) => ({ x: Math.round(stage[0] + stage[2] * fx), y: Math.round(stage[1] + stage[3] * 0.5), origin: 'viewport' });
  const seen = [await page.text('InGameText')];
  const answer = async (fx, colour, last = false) => {
    await page.driver.actions().move(at(fx)).press().perform();
    await page.until(`(c) => (${tint})(c) || ${last} && __wk.shown(__wk.obj('EndGamePanel'))`, [colour],
      { max: 2000, what: `${colour} while the finger is down at ${fx}` });
    await page.driver.actions().release().perform();
    if (last) return;
    await page.until(tint, [WHITE], { max: 2000, what: 'white again after lifting' });
    seen.push(await page.until((w) => { const t = __wk.text('InGameText'); return t !== w && t; }, [seen.at(-1)], { max: 2000, what: 'the next word' }));
  };
  // The word reads upright with the right edge down: the group's top is the screen's left half.
  await answer(0.8, RED);
  for (let i = 0; i < 9; i++) await answer(0.2, GREEN);
  assert.equal(new Set(seen).size, seen.length, seen.join(', '));
  await answer(0.2, GREEN, true); // the tenth guess ends it
  await page.untilShown('EndGamePanel', 3000);
  assert.equal(await page.text('EndGameText'), 'De 10 tragos iniciales tomás 0');
  await page.click('Siguiente jugador');
  await page.untilShown('IntroductionPanel', 2000);
});
