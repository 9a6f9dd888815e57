// A walk through every screen the game can show, for checks that hold on
// all of them (layout, accessibility) and for screenshots. `visit(name,
// page)` runs at each screen once it has settled. `longRound`: a Que soy
// round whose rundown runs below the fold as well (its words out of sight are
// scrolled away, not covered).
import { open, obj, button, run, toMenu, dismissRateUs, until, typeNames } from './helpers.mjs';

export const SIZES = [[320, 568], [360, 640], [390, 844], [412, 915], [430, 932]];

// A long statement of the players' own, for the list.
const LONG_STATEMENT =
  'Me quedé dormido en el colectivo, me pasé diez paradas y terminé en otra provincia sin batería';

export async function reopen(page) {
  await page.goto(page.url());
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
}

// Long stretches of play, a third of a second a frame (the longest frame
// the game takes in one go): quicker than running every frame.
export async function skip(page, ms) {
  for (let t = 0; t < ms; t += 300) await page.clock.fastForward(300);
  await run(page, 50);
}

async function tap(page, name, ms = 60) {
  await button(page, name).click();
  await run(page, ms);
}

// A Que soy round started by the keys and played to its end: four passes and
// ten guesses (the tenth ends it), fourteen words in the rundown.
export async function playMany(page) {
  await page.keyboard.press('ArrowRight');
  await until(page, () => obj(page, 'InGameText').isVisible(), { max: 10000 });
  for (let i = 0; i < 14; i++) {
    const key = i % 4 ? 'ArrowUp' : 'ArrowDown';
    await page.keyboard.down(key);
    await run(page, 100);
    await page.keyboard.up(key);
    await run(page, 100);
  }
  await until(page, () => obj(page, 'EndGamePanel').isVisible(), { max: 10000 });
}

export async function walk(context, base, visit, { longRound = false } = {}) {
  const page = await open(context, base, undefined, { adult: false });
  const at = async (name) => { await run(page, 60); await visit(name, page); };

  await run(page, 300);
  await at('splash');
  await run(page, 5000);
  await at('menu-adults'); // a first launch: the game is for adults
  // The rate-us pop-up: the launch that reaches the counter's mark.
  await page.evaluate(() => { localStorage.setItem('LaunchCount', '2'); localStorage.setItem('DelayPopUpRate', '3'); });
  await page.goto(page.url());
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await run(page, 600); // the banner is up
  if (await obj(page, 'RateUsPopUp').isVisible()) await at('menu-rate-us');
  await dismissRateUs(page);
  await at('menu');

  await tap(page, 'Yo nunca');
  await tap(page, 'Barderos'); // one category off
  await at('yonunca-intro');
  await tap(page, '¡A jugar!', 800);
  await at('yonunca-game');
  await tap(page, 'Mis frases');
  await tap(page, 'Ver lista', 100);
  await at('yonunca-list-empty');
  await tap(page, 'Volver');
  await at('yonunca-editor');
  const field = page.getByRole('textbox');
  for (const text of [LONG_STATEMENT, 'Canté en un velorio', 'Me tiré a la pileta vestido']) {
    await field.fill(text);
    await tap(page, 'Agregar');
  }
  await at('yonunca-editor-added');
  await tap(page, 'Ver lista', 100);
  await at('yonunca-list');

  await reopen(page);
  await tap(page, 'La papa', 100);
  await at('papa-start');
  await tap(page, '¡Prendé la mecha!', 2500);
  await at('papa-challenge');
  await obj(page, 'Explodebutton').click();
  await run(page, 700);
  await at('papa-boom');
  await run(page, 3000);
  await at('papa-final');
  await tap(page, '¡Otra vuelta!', 100);
  await at('papa-countdown');

  await reopen(page);
  await tap(page, 'Concentrados');
  await at('concentrados-intro');
  await tap(page, 'Salvate');
  await at('concentrados-players');
  await tap(page, 'Volver');
  await tap(page, 'Cuenta atrás');
  for (let n = 2; n <= 6; n++) {
    await tap(page, `${n} jugadores`, 100);
    await at(`concentrados-${n}`);
    if (n < 6) await tap(page, 'Volver');
  }
  for (let k = 1; k <= 6; k++) await page.keyboard.down(String(k));
  await run(page, 1500);
  await at('concentrados-running');
  // Half a minute or more on the pads: the numbers reach five digits.
  for (let t = 0; t < 200 && (await obj(page, 'TimeText').textContent()).length < 6; t++) await skip(page, 3000);
  await at('concentrados-long');
  for (const k of [3, 1, 6, 2, 5, 4]) { await page.keyboard.up(String(k)); await run(page, 300); }
  await at('concentrados-ranks');
  await run(page, 2200);
  await at('concentrados-result');

  await reopen(page);
  await tap(page, 'Ruleta');
  await at('ruleta-intro');
  await tap(page, '¡Comenzar!', 100);
  await at('ruleta-wheel');
  await tap(page, '¡Girar!', 7000);
  await at('ruleta-result');

  // Chromium, like iPhones, asks before it shares the motion sensor.
  await reopen(page);
  await tap(page, 'Que soy', 200);
  await at('quesoy-intro-ask');
  await tap(page, 'Elegir categoría');
  await at('quesoy-categories');
  await tap(page, 'Animales', 200);
  await at('quesoy-ready-ask');
  await tap(page, 'Activar sensores', 2000); // allowed, but nothing reports here
  await at('quesoy-ready');
  await tap(page, 'Empezar sin sensor', 200);
  await at('quesoy-countdown');
  await run(page, 3000);
  await at('quesoy-word');
  await skip(page, 61000);
  await at('quesoy-end');
  // Held sideways (as a sensor reads it), the end turns to read upright.
  await page.evaluate(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion',
    { accelerationIncludingGravity: { x: -9.81, y: 0, z: 0 }, interval: 16 })));
  await run(page, 100);
  await at('quesoy-end-sideways');
  // A recorded round (the browser's fake camera): the switch on, the end
  // with its replay, the replay playing.
  await reopen(page);
  await tap(page, 'Que soy', 200);
  await tap(page, 'Grabar la ronda');
  await at('quesoy-intro-record');
  await tap(page, 'Elegir categoría');
  await tap(page, 'Animales', 200);
  await page.keyboard.press('ArrowRight');
  await until(page, () => obj(page, 'InGameText').isVisible(), { max: 10000 });
  for (const key of ['ArrowUp', 'ArrowDown', 'ArrowUp']) {
    await page.keyboard.down(key);
    await run(page, 100);
    await page.keyboard.up(key);
    await run(page, 100);
  }
  await skip(page, 61000);
  await until(page, () => button(page, 'Ver repetición').isVisible(), { max: 10000 });
  await at('quesoy-end-recorded');
  await tap(page, 'Ver repetición', 300);
  await at('quesoy-replay');
  await tap(page, 'Cerrar');
  await reopen(page);
  await tap(page, 'Que soy', 200);
  await tap(page, 'Activar sensores', 2000);
  await at('quesoy-intro');
  if (longRound) { // more words than the rundown shows at once
    await tap(page, 'Elegir categoría');
    await tap(page, 'Animales', 200);
    await playMany(page);
    await at('quesoy-end-long');
  }

  // A player who says no.
  await page.addInitScript(() => {
    window.DeviceMotionEvent.requestPermission = () => Promise.resolve('denied');
  });
  await reopen(page);
  await tap(page, 'Que soy', 200);
  await tap(page, 'Activar sensores', 200);
  await at('quesoy-intro-refused');
  await tap(page, 'Elegir categoría');
  await tap(page, 'Animales', 200);
  await at('quesoy-ready-refused');

  // The players' screen, empty and with a group of the longest names.
  await reopen(page);
  await tap(page, 'Jugadores', 100);
  await at('players-empty');
  await typeNames(page, ['Sofi', 'Juan', '<b>Lu</b>😀', 'WWWWWWWWWWWWWWWW', 'Mariano Andrés', 'sofi']);
  await at('players');
  await tap(page, 'Listo', 100);
  await at('menu-players');
  // The games by name.
  await tap(page, 'La papa', 100);
  await tap(page, '¡Prendé la mecha!', 2500);
  await obj(page, 'Explodebutton').click();
  await run(page, 700);
  await until(page, () => obj(page, 'FinalImage').isVisible(), { step: 50, max: 5000 });
  await at('papa-question');
  await tap(page, 'Mariano Andrés', 100);
  await at('papa-named');
  await reopen(page);
  await tap(page, 'Concentrados');
  await tap(page, 'Cuenta atrás');
  await tap(page, '5 jugadores', 100);
  await at('concentrados-named');
  for (let k = 1; k <= 5; k++) await page.keyboard.down(String(k));
  await run(page, 1500);
  for (const k of [3, 1, 5, 2, 4]) { await page.keyboard.up(String(k)); await run(page, 300); }
  await run(page, 2200);
  await at('concentrados-named-result');
  await reopen(page);
  await tap(page, 'Ruleta');
  await tap(page, '¡Comenzar!', 100);
  await at('ruleta-named');
  await tap(page, '¡Girar!', 7000);
  await at('ruleta-named-result');

  await reopen(page);
  await page.keyboard.press('Escape');
  await run(page, 100);
  await at('closed');
  return page;
}

