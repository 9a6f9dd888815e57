// Screenshots of every screen at 390 × 844, or another phone size (and Que
// soy held sideways, its end of a long round on a small phone too, and a
// recorded round's replay):
//   node tools/screens.mjs BASE_URL OUT_DIR [WIDTHxHEIGHT]
import { chromium } from 'playwright-core';
import { mkdirSync } from 'node:fs';

const base = process.argv[2] || 'http://127.0.0.1:8080/';
const outDir = process.argv[3] || 'build/screens';
const [width, height] = (process.argv[4] || '390x844').split('x').map(Number);
mkdirSync(outDir, { recursive: true });
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'], // a camera for the replay
});

async function session(size = { width, height }) {
  const context = await browser.newContext({ viewport: size, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log('pageerror:', e.message));
  await page.clock.install();
  await page.goto(base + '?nosw&adload=0.4&adfail=0');
  await page.waitForFunction(() => window.__qp);
  const run = (ms) => page.clock.runFor(ms);
  const tap = async (name) => { await page.getByRole('button', { name, exact: true }).first().click(); await run(60); };
  const shot = async (name) => { await run(60); await page.screenshot({ path: `${outDir}/${name}.png` }); };
  return { context, page, run, tap, shot };
}

{
  const { context, page, run, tap, shot } = await session();
  await shot('splash');
  await run(5300); await run(700);
  await shot('menu');
  await tap('Yo nunca'); await shot('yonunca-intro');
  await tap('¡A jugar!'); await run(800); await shot('yonunca-game');
  await tap('Mis frases');
  await page.getByRole('textbox').fill('Me dormí en un velorio');
  await tap('Agregar'); await shot('yonunca-editor');
  await tap('Ver lista'); await run(100); await shot('yonunca-list');
  await context.close();
}
{
  const { context, page, run, tap, shot } = await session();
  await run(5300); await tap('La papa'); await shot('papa-start');
  await tap(await page.locator('[data-object="BigButton"]').first().innerText());
  await run(4000); await shot('papa-burning');
  await page.locator('[data-object="Explodebutton"]').first().click().catch(() => {}); await run(700); await shot('papa-boom');
  await run(3000); await shot('papa-final');
  await context.close();
}
{
  const { context, page, run, tap, shot } = await session();
  await run(5300); await tap('Concentrados'); await shot('concentrados-intro');
  await tap('Salvate'); await shot('concentrados-players');
  await tap('Volver'); await tap('Cuenta atrás'); await tap('4 jugadores'); await run(100);
  for (const k of ['1', '2', '3', '4']) await page.keyboard.down(k);
  await run(2400); await shot('concentrados-round');
  for (const k of ['2', '4', '1', '3']) { await page.keyboard.up(k); await run(700); }
  await run(2100); await shot('concentrados-result');
  await context.close();
}
{
  const { context, run, tap, shot } = await session();
  await run(5300); await tap('Ruleta'); await shot('ruleta-intro');
  await tap('¡Comenzar!'); await shot('ruleta-wheel');
  await tap('¡Girar!'); await run(7000); await shot('ruleta-result');
  await context.close();
}
{
  const { context, page, run, tap, shot } = await session();
  await run(5300); await tap('Que soy'); await shot('quesoy-intro');
  await tap('Elegir categoría'); await shot('quesoy-categories');
  await tap('Animales'); await run(200); await shot('quesoy-ready');
  await context.close();
}
for (const [name, key] of [['right-edge-down', 'ArrowRight'], ['left-edge-down', 'ArrowLeft']]) {
  const { context, page, run, tap, shot } = await session({ width: height, height: width });
  await run(5300); await tap('Que soy'); await tap('Elegir categoría'); await tap('Animales'); await run(200);
  await page.keyboard.press(key); await run(3000);
  await shot('quesoy-sideways-' + name);
  await page.keyboard.down('ArrowUp'); await run(200); await shot('quesoy-guessed-' + name);
  await page.keyboard.up('ArrowUp'); await run(61000); await shot('quesoy-end-' + name);
  await context.close();
}
// Que soy's end of a long round: passes and guesses, then the time runs out.
async function longRound(page, run) {
  await page.keyboard.press('ArrowRight'); await run(2200);
  for (let i = 0; i < 22; i++) {
    const k = i % 3 ? 'ArrowDown' : 'ArrowUp';
    await page.keyboard.down(k); await run(100); await page.keyboard.up(k); await run(100);
  }
}
for (const [name, size] of [['', { width: 390, height: 844 }], ['-320', { width: 320, height: 568 }],
  ['-sideways', { width: 844, height: 390 }]]) {
  const { context, page, run, tap, shot } = await session(size);
  await run(5300); await tap('Que soy'); await tap('Elegir categoría'); await tap('Personas o Personajes'); await run(200);
  await longRound(page, run);
  await run(61000); await shot('quesoy-rundown' + name);
  await page.locator('[data-object="Palabras"]').evaluate((el) => { el.scrollTop = el.scrollHeight; });
  await shot('quesoy-rundown-scrolled' + name);
  await context.close();
}
{
  const { context, page, run, tap, shot } = await session();
  await run(5300); await tap('Que soy'); await tap('Grabar la ronda'); await shot('quesoy-intro-record');
  await tap('Elegir categoría'); await tap('Animales');
  await page.clock.resume(); // the camera records in real time
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  await page.keyboard.press('ArrowRight'); await sleep(2600);
  for (const k of ['ArrowDown', 'ArrowUp', 'ArrowDown', ...Array(9).fill('ArrowUp')]) {
    await page.keyboard.down(k); await sleep(500); await page.keyboard.up(k); await sleep(700);
  }
  await page.waitForFunction(() => document.querySelector('[data-object="VerRepeticion"]')?.checkVisibility());
  await page.screenshot({ path: `${outDir}/quesoy-rundown-recorded.png` });
  await tap('Ver repetición'); await sleep(1900);
  await page.screenshot({ path: `${outDir}/quesoy-replay.png` });
  await context.close();
}
await browser.close();
console.log('screens in', outDir);
