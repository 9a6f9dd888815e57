// The page's memory over a long night: ten minutes cycling through the five
// games (a minute and a half each, then the menu), with the JS heap after a
// collection, the DOM nodes and the event listeners sampled every 30 s.
// Prints one JSON object. Usage: node tools/bench-memory.mjs BASE_URL [minutes]
import { chromium } from 'playwright-core';

const base = process.argv[2] || 'http://127.0.0.1:8080/';
const minutes = +(process.argv[3] || 10);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
await context.addInitScript(() => {
  localStorage.setItem('Mayor18', '1'); // a returning adult player
  // A group of five: every game shows its names, La noche counts.
  localStorage.setItem('Jugadores', '1\n0\tSofi\n1\tJuan\n2\tLu\n3\tMati\n4\tCami\n');
});
const page = await context.newPage();
await page.goto(base + '?nosw&adload=0.8&adfail=0');
await page.waitForFunction(() => document.querySelector('#stage').dataset.scene === 'Menu', null, { timeout: 10000 });
const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const click = (name) => page.getByRole('button', { name, exact: true }).first().click({ timeout: 2000 }).catch(() => {});
const shown = (name) => page.locator(`[data-object="${name}"]`).first().isVisible().catch(() => false);
const closeAd = async () => {
  if (await page.locator('[data-ad="interstitial"]').isVisible().catch(() => false))
    await page.locator('[data-ad="interstitial"] button').click().catch(() => {});
};
// Back to the menu as a player would: the question and an advert out of the
// way, then the screen's "Volver" or the back key.
const toMenu = async () => {
  for (let i = 0; i < 8 && (await page.locator('#stage').getAttribute('data-scene')) !== 'Menu'; i++) {
    await closeAd();
    if (await shown('Saltar')) await click('Saltar');
    if (i % 2) await page.keyboard.press('Escape');
    else await page.getByRole('button', { name: 'Volver', exact: true }).first().click({ timeout: 1000 }).catch(() => {});
    await sleep(700);
  }
};

// What the group does in each game until `end`.
const games = [
  async (end) => {
    await click('Yo nunca'); await sleep(400); await click('¡A jugar!'); await sleep(400);
    while (Date.now() < end) { await click('Siguiente'); await sleep(800); await closeAd(); }
  },
  async (end) => {
    await click('La papa'); await sleep(400); await click('¡Prendé la mecha!');
    while (Date.now() < end) {
      await click('¡Hecho!'); await sleep(1200);
      if (await shown('FinalImage')) {
        await sleep(600);
        await click('Saltar'); await closeAd(); await click('¡Otra vuelta!'); await sleep(1500);
      }
    }
  },
  async (end) => {
    await click('Concentrados'); await sleep(400); await click('Cuenta atrás'); await sleep(400);
    await click('3 jugadores'); await sleep(400);
    await click('¡Listo!'); await sleep(600); // who plays: the three chosen last time
    while (Date.now() < end) {
      for (const k of ['1', '2', '3']) await page.keyboard.down(k);
      await sleep(2500);
      for (const k of ['1', '2', '3']) { await page.keyboard.up(k); await sleep(300); }
      await sleep(2600); await click('Continuar'); await closeAd(); await sleep(500);
    }
  },
  async (end) => {
    await click('Ruleta'); await sleep(400); await click('¡Comenzar!'); await sleep(400);
    while (Date.now() < end) {
      await click('¡Girar!'); await sleep(500);
      for (let t = 0; t < 80 && !(await shown('endCanvas')); t++) await sleep(100);
      await sleep(400); await click('Continuar'); await closeAd();
    }
  },
  async (end) => {
    await click('Que soy'); await sleep(400); await click('Elegir categoría'); await sleep(400);
    await click('Animales'); await sleep(600);
    while (Date.now() < end) {
      await page.keyboard.down('ArrowRight'); await sleep(300); await page.keyboard.up('ArrowRight');
      await sleep(2500);
      for (let i = 0; i < 8 && Date.now() < end; i++) {
        const k = i % 3 ? 'ArrowUp' : 'ArrowDown';
        await page.keyboard.down(k); await sleep(300); await page.keyboard.up(k); await sleep(1200);
      }
      for (let t = 0; t < 300 && Date.now() < end && !(await shown('EndGamePanel')); t++) await sleep(100);
      await click('Siguiente jugador'); await closeAd();
    }
  },
];

const samples = [];
async function sample(t) {
  await cdp.send('HeapProfiler.collectGarbage');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const m = (name) => metrics.find((x) => x.name === name)?.value ?? 0;
  samples.push({ s: Math.round(t / 1000), heapMB: +(m('JSHeapUsedSize') / 1048576).toFixed(2), nodes: m('Nodes'),
    listeners: m('JSEventListeners'), scene: await page.locator('#stage').getAttribute('data-scene') });
}

const start = Date.now(), stop = start + minutes * 60000;
let next = start;
const sampler = (async () => {
  while (Date.now() < stop + 1000) {
    if (Date.now() >= next) { await sample(Date.now() - start).catch(() => {}); next += 30000; }
    await sleep(500);
  }
})();
for (let g = 0; Date.now() < stop; g = (g + 1) % games.length) {
  await games[g](Math.min(stop, Date.now() + 90000));
  await toMenu();
}
await sampler;
await toMenu();
await sample(Date.now() - start);
await browser.close();

const first = samples[1] ?? samples[0], last = samples[samples.length - 1];
console.log(JSON.stringify({ minutes, first, last, samples }));
