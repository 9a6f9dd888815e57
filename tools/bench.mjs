// Browser side of `make bench`: first paint, wasm memory and, with the CPU
// slowed down 6× and 4×, what the screen shows while each game is played:
// the display slots missed, as a plain animation-frame observer that the bench
// adds to the page sees them, beside a blank page (nothing but that observer's
// loop) measured in the same run. Each game and the blank page take turns,
// three runs each (interleaved, so that the machine's load falls on all
// alike), 30 s a run; the medians are reported. Taps are a finger's: touch
// events at the centre of a button found beforehand. Also the page's memory
// through one 60 s round of Que soy, recorded by the (fake) front camera and not.
// Prints one JSON object. Usage: node tools/bench.mjs BASE_URL [seconds per run] [a game with the blank
// page, 'games' for the five and the blank page alone, or 'memory'] [runs] [rates, e.g. 6,4]
import { chromium } from 'playwright-core';
import { readFileSync } from 'node:fs';

const base = process.argv[2] || 'http://127.0.0.1:8080/';
const seconds = +(process.argv[3] || 30);
const only = process.argv[4] || undefined;
const runs = +(process.argv[5] || 3);
const rates = (process.argv[6] || '6,4').split(',').map(Number);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'], // a camera for recorded rounds
});
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };
const out = {};

// ---- First painted splash: median of 10 fresh loads ----------------------------
if (!only) {
  const paints = [];
  for (let i = 0; i < 10; i++) {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
    const page = await context.newPage();
    await page.goto(base + '?nosw', { waitUntil: 'load' });
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
    paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
    await context.close();
  }
  paints.sort((a, b) => a - b);
  out.firstPaintMs = (paints[4] + paints[5]) / 2;
}

// ---- Games with the CPU slowed -----------------------------------------------------
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A finger's tap on a button: its box is found first (a look into the page, no
// hit-testing), then touch events at its centre, as a phone sends them.
async function click(page, name) {
  const box = await page.getByRole('button', { name, exact: true }).first().boundingBox({ timeout: 3000 }).catch(() => null);
  if (box) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}
const visible = (page, name) => page.locator(`[data-object="${name}"]`).first().isVisible().catch(() => false);

async function closeAd(page) {
  if (await page.locator('[data-ad="interstitial"]').isVisible().catch(() => false)) {
    const box = await page.locator('[data-ad="interstitial"] button').boundingBox().catch(() => null);
    if (box) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  }
}

// What the screen shows: every gap between two animation frames, seen by a
// plain requestAnimationFrame loop of the bench's own (the game's loop is apart).
function observeFrames() {
  const w = (window.__screen = { gaps: [], last: 0 });
  const tick = (t) => {
    if (w.last) w.gaps.push(t - w.last);
    w.last = t;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// Each scenario plays until `end` (or its own count) in real time.
const games = {
  // Nothing but the observer's own loop: the browser's floor on this machine.
  'blank page': (page, end) => sleep(end - Date.now()),
  'Yo nunca': async (page, end) => {
    await click(page, 'Yo nunca'); await sleep(300);
    await click(page, '¡A jugar!'); await sleep(300);
    while (Date.now() < end) { await click(page, 'Siguiente'); await sleep(700); await closeAd(page); }
  },
  'Ruleta': async (page, end, spins = Infinity) => {
    await click(page, 'Ruleta'); await sleep(300);
    await click(page, '¡Comenzar!'); await sleep(300);
    for (let n = 0; n < spins && Date.now() < end; n++) {
      await click(page, '¡Girar!');
      await sleep(500);
      for (let t = 0; t < 100 && !(await visible(page, 'endCanvas')); t++) await sleep(100);
      await sleep(400);
      await click(page, 'Continuar');
      await closeAd(page);
    }
  },
  'Ruleta, ten spins': (page) => games.Ruleta(page, Infinity, 10),
  'La papa': async (page, end, rounds = Infinity) => {
    await click(page, 'La papa'); await sleep(300);
    await click(page, '¡Prendé la mecha!');
    for (let n = 0; n < rounds && Date.now() < end; n++) {
      const boom = Date.now() + 12000;  // a short fuse: the players press ¡BUM!
      while (Date.now() < boom && !(await visible(page, 'FinalGif'))) { await click(page, '¡Hecho!'); await sleep(1500); }
      if (!(await visible(page, 'FinalGif'))) await click(page, '¡BUM! Explotar ya');
      for (let t = 0; t < 60 && !(await visible(page, 'FinalImage')); t++) await sleep(100);
      await sleep(500);
      await closeAd(page);
      if (n + 1 < rounds) { await click(page, '¡Otra vuelta!'); await sleep(4000); }
    }
  },
  'La papa, one round': (page) => games['La papa'](page, Infinity, 1),
  // The same plays with the menu's sound switch off: what sound costs the frames.
  'Ruleta, sound off': (page, end) => games.Ruleta(page, end),
  'La papa, one round, sound off': (page) => games['La papa'](page, Infinity, 1),
  'Concentrados': async (page, end) => {
    await click(page, 'Concentrados'); await sleep(300);
    await click(page, 'Cuenta atrás'); await sleep(300);
    await click(page, '3 jugadores'); await sleep(500);
    while (Date.now() < end) {
      for (const k of ['1', '2', '3']) await page.keyboard.down(k);
      await sleep(2000 + Math.random() * 3000);
      for (const k of ['1', '2', '3']) { await page.keyboard.up(k); await sleep(300); }
      await sleep(2600);
      await click(page, 'Continuar');
      await closeAd(page);
      await sleep(500);
    }
  },
  'Que soy': async (page, end, record = false) => {
    await click(page, 'Que soy'); await sleep(300);
    if (record) { await click(page, 'Grabar la ronda'); await sleep(300); }
    await click(page, 'Elegir categoría'); await sleep(300);
    await click(page, 'Animales'); await sleep(500);
    while (Date.now() < end) {
      await page.keyboard.down('ArrowRight'); await sleep(300); await page.keyboard.up('ArrowRight');
      await sleep(2500);
      for (let i = 0; i < 10 && Date.now() < end && !(await visible(page, 'EndGamePanel')); i++) {
        const k = Math.random() < 0.7 ? 'ArrowUp' : 'ArrowDown';
        await page.keyboard.down(k); await sleep(300); await page.keyboard.up(k); await sleep(1200);
      }
      for (let t = 0; t < 700 && Date.now() < end && !(await visible(page, 'EndGamePanel')); t++) await sleep(100);
      await click(page, 'Siguiente jugador');
      await closeAd(page);
    }
  },
  'Que soy, recorded': (page, end) => games['Que soy'](page, end, true),
};

const pct = (a, p) => (a.length ? a[Math.min(a.length - 1, Math.floor(a.length * p))] : 0);
const med = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const SLOT = 1000 / 60;
// The display slots a gap between frames missed: none for one slot, one for two...
const missed = (gaps) => gaps.reduce((n, g) => n + Math.max(0, Math.round(g / SLOT) - 1), 0);

async function play1(name, rate) {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
  if (name.endsWith('sound off')) await context.addInitScript(() => localStorage.setItem('Sonido', '0'));
  await context.addInitScript(observeFrames);
  const page = await context.newPage();
  const blank = name === 'blank page';
  if (blank) await page.setContent('<!doctype html><title>blank</title>');
  else {
    await page.goto(base + '?nosw&stats&adload=0.8&adfail=0');
    await page.waitForFunction(() => window.__qp);
    await page.waitForFunction(() => document.querySelector('#stage').dataset.scene === 'Menu', null, { timeout: 10000 });
  }
  if (blank) await page.evaluate(observeFrames);
  await sleep(1000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.evaluate(() => {
    window.__screen.gaps.length = 0;
    const s = window.__qp?.stats;
    if (s) { s.work.length = 0; s.gaps.length = 0; s.changes.length = 0; s.sounds = 0; s.held = 0; }
  });
  await play(name)(page, Date.now() + seconds * 1000);
  const seen = await page.evaluate(() => window.__screen.gaps);
  const s = blank ? { work: [], gaps: [], changes: [], held: 0 } : await page.evaluate(() => window.__qp.stats);
  const work = [...s.work].sort((a, b) => a - b);
  const long = (g) => g > SLOT * 1.5;
  const r = {
    missed: missed(seen), // display slots the screen missed
    frames: seen.length,
    gameLong: s.gaps.filter(long).length, // the game's own frames that came late
    // ... of which right after a change of screen (the page builds the new screen)
    gameLongAtScreenChange: s.gaps.filter((g, i) => long(g) && s.changes.some((c) => i >= c && i <= c + 2)).length,
    held: s.held || 0, // taps held one frame by the late-tap rule
    workOver16ms: s.work.filter((w) => w > SLOT).length,
    medianWorkMs: +pct(work, 0.5).toFixed(3),
    p99WorkMs: +pct(work, 0.99).toFixed(3),
    sounds: s.sounds || 0, // voices the page played
    scene: blank ? '' : await page.locator('#stage').getAttribute('data-scene'),
  };
  if (!blank) out.wasmBytes = Math.max(out.wasmBytes || 0, await page.evaluate(() => window.__qp.memory()));
  await context.close();
  return r;
}
const play = (name) => games[name];

// The five games and the blank page, interleaved, `runs` times at each rate;
// the variants (sound off, recorded, longer plays) once each at 4×.
const MAIN = ['blank page', 'Yo nunca', 'Ruleta', 'La papa', 'Concentrados', 'Que soy'];
const picked = (n) => !only || only === 'games' || only === n || (n === 'blank page' && MAIN.includes(only));
out.games = {};
for (const rate of rates) {
  const rows = MAIN.filter(picked), seen = {};
  for (let run = 0; run < runs; run++) for (const name of rows) (seen[name] ||= []).push(await play1(name, rate));
  for (const [name, rs] of Object.entries(seen)) {
    const row = { rate, runs: rs.length, missedRuns: rs.map((r) => r.missed) };
    for (const k of Object.keys(rs[0])) row[k] = typeof rs[0][k] === 'number' ? med(rs.map((r) => r[k])) : rs[rs.length - 1][k];
    row.loadAverage = readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
    out.games[`${name}, ${rate}x`] = row;
  }
}
for (const name of Object.keys(games)) {
  if (MAIN.includes(name) || (only ? only !== name : !rates.includes(4))) continue;
  out.games[`${name}, 4x`] = { rate: 4, runs: 1, ...(await play1(name, 4)), loadAverage: readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ') };
}

// ---- Memory through one 60 s round of Que soy, unrecorded and recorded -------------
// Resident memory of the page's renderer and of the browser process (which
// keeps the recorded video's data), the JavaScript heap, and the video's size.
const rss = (pid) => {
  try { return +readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/)[1] * 1024; } catch { return 0; }
};
async function processes() {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  return processInfo;
}
if (!only || only === 'memory') {
  out.memory = {};
  for (const record of [false, true]) {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
    await context.addInitScript(() => { // the recorded video's size, as the page makes it
      const make = URL.createObjectURL;
      URL.createObjectURL = (b) => { window.__videoBytes = b.size; return make(b); };
    });
    const page = await context.newPage();
    await page.goto(base + '?nosw&adload=0.8&adfail=0');
    await page.waitForFunction(() => document.querySelector('#stage').dataset.scene === 'Menu', null, { timeout: 10000 });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await click(page, 'Que soy'); await sleep(300);
    if (record) { await click(page, 'Grabar la ronda'); await sleep(300); }
    await click(page, 'Elegir categoría'); await sleep(300);
    await click(page, 'Animales'); await sleep(500);
    const renderers = (await processes()).filter((p) => p.type === 'renderer').map((p) => p.id);
    const browserPid = (await processes()).find((p) => p.type === 'browser').id;
    const base0 = { renderer: Math.max(...renderers.map(rss)), browser: rss(browserPid) };
    const peak = { renderer: 0, browser: 0, heap: 0 };
    await page.keyboard.down('ArrowRight'); await sleep(300); await page.keyboard.up('ArrowRight');
    for (let t = 0, k = 0; t < 700 && !(await visible(page, 'EndGamePanel')); t++) {
      if (t % 40 === 39 && k++ < 12) { // an answer every 4 s, six guessed and six passed
        const key = k % 2 ? 'ArrowUp' : 'ArrowDown';
        await page.keyboard.down(key); await sleep(200); await page.keyboard.up(key);
      }
      const { metrics } = await cdp.send('Performance.getMetrics');
      peak.heap = Math.max(peak.heap, metrics.find((m) => m.name === 'JSHeapUsedSize').value);
      peak.renderer = Math.max(peak.renderer, ...renderers.map(rss));
      peak.browser = Math.max(peak.browser, rss(browserPid));
      await sleep(100);
    }
    for (let t = 0; record && t < 50 && !(await visible(page, 'VerRepeticion')); t++) await sleep(100);
    const video = await page.evaluate(() => window.__videoBytes || 0);
    out.memory[record ? 'recorded' : 'unrecorded'] = {
      rendererPeakBytes: peak.renderer, rendererBeforeBytes: base0.renderer,
      browserGrowthBytes: peak.browser - base0.browser, heapPeakBytes: peak.heap, videoBytes: video,
    };
    await context.close();
  }
}

await browser.close();
console.log(JSON.stringify(out));
