// Browser side of `make bench`, La papa's explosion and first sound: with the
// CPU slowed 4×, while each explosion clip shows, the frames that missed their
// display slot (a gap over 16.7 ms × 1.5) and the long tasks (over 50 ms);
// the first blast of a visit apart from the later ones. Also the first tap,
// which starts the audio, and the pictures the page still holds once La papa
// is left.
// Prints one JSON object. Usage: node tools/bench-clip.mjs BASE_URL [runs] [blasts per run] [fuse ms]
import { chromium } from 'playwright-core';

const base = process.argv[2] || 'http://127.0.0.1:8080/';
const runs = +(process.argv[3] || 3);
const blasts = +(process.argv[4] || 4);
const fuseMs = +(process.argv[5] || 3000); // from the bomb's button showing to its press
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const button = (page, name) => page.getByRole('button', { name, exact: true }).first();
const shown = (page, name) => page.locator(`[data-object="${name}"]`).first().isVisible().catch(() => false);
// A finger's tap on a button, found beforehand: nothing of the test's own runs
// in the page while it is measured.
async function finger(page, name) {
  const b = await button(page, name).boundingBox();
  return () => page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}
const tap = async (page, name) => (await finger(page, name))(); // every tap a finger's, as on a phone
async function until(what, max = 20000) {
  for (const end = Date.now() + max; Date.now() < end; await sleep(50)) if (await what()) return true;
  return false;
}

// In the page: every frame's gap and whether the clip showed in it, every
// long task, kept until taken.
function watch() {
  const w = (window.__clip = { frames: [], tasks: [], last: performance.now() });
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) w.tasks.push([e.startTime, e.duration]);
  }).observe({ type: 'longtask', buffered: false });
  const gif = () => document.querySelector('[data-object="FinalGif"]');
  const tick = (t) => {
    const g = gif();
    w.frames.push([t, t - w.last, !!g && g.style.display !== 'none']); // the page shows it by that style alone
    w.last = t;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// The clip's showing: from the frame before it first shows to the frame it is gone.
const takeClip = (page) => page.evaluate(() => {
  const w = window.__clip, f = w.frames;
  const first = f.findIndex((x) => x[2]);
  let last = first;
  while (last + 1 < f.length && f[last + 1][2]) last++;
  const r = first < 0 ? null : (() => {
    const from = f[Math.max(0, first - 1)][0], to = f[Math.min(f.length - 1, last + 1)][0];
    const inside = f.slice(first, Math.min(f.length, last + 2));
    const tasks = w.tasks.filter(([s, d]) => s < to && s + d > from).map(([, d]) => d);
    return {
      frames: inside.length,
      dropped: inside.filter((x) => x[1] > 16.7 * 1.5).length,
      droppedAt: inside.map((x, i) => (x[1] > 16.7 * 1.5 ? i : -1)).filter((i) => i >= 0), // frames since it showed
      longestGapMs: Math.max(0, ...inside.map((x) => x[1])),
      longTasks: tasks.length,
      longestTaskMs: Math.max(0, ...tasks),
    };
  })();
  w.frames = []; w.tasks = [];
  return r;
});

// ---- The first tap: it starts the audio (sound on) -----------------------------
// A fresh browser each time, as the first tap after the phone's browser opens.
// Its longest task and the time of its handlers: pointerdown, where the audio
// starts, and click, where the screen opens and the tick sounds; on a cheap
// screen and on La papa, whose opening is a long task of its own.
const firstTap = {};
for (let run = 0; run < runs; run++) {
  for (const soundOff of [false, true]) {
    for (const target of ['Yo nunca', 'La papa']) {
      const b = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
      const context = await b.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
      await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
      if (soundOff) await context.addInitScript(() => localStorage.setItem('Sonido', '0'));
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await page.goto(base + '?nosw&adload=0&adfail=1');
      await page.waitForFunction(() => document.querySelector('#stage')?.dataset.scene === 'Menu', null, { timeout: 15000 });
      await sleep(1500); // the menu settles
      const press = await finger(page, target);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await page.evaluate(() => {
        const w = (window.__tap = { tasks: [], handlers: 0 });
        new PerformanceObserver((l) => { for (const e of l.getEntries()) w.tasks.push(e.duration); })
          .observe({ type: 'longtask', buffered: false });
        // The tap's handlers: its pointerdown (the audio starts there) and its click (the screen opens, the tick sounds).
        new PerformanceObserver((l) => {
          for (const e of l.getEntries()) if (/^(pointerdown|click)$/.test(e.name)) w.handlers += e.processingEnd - e.processingStart;
        }).observe({ type: 'event', durationThreshold: 16, buffered: true });
      });
      await sleep(300);
      await press();
      await sleep(1000);
      const r = await page.evaluate(() => ({ task: Math.max(0, ...window.__tap.tasks), input: window.__tap.handlers }));
      const row = (firstTap[`${target}, sound ${soundOff ? 'off' : 'on'}`] ||= { task: [], input: [] });
      row.task.push(r.task); row.input.push(r.input);
      await b.close();
    }
  }
}

// ---- The explosion clips ------------------------------------------------------
const first = [], later = [], leftover = [];
for (let run = 0; run < runs; run++) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(base + '?nosw&adload=0&adfail=1');
  await page.waitForFunction(() => document.querySelector('#stage')?.dataset.scene === 'Menu', null, { timeout: 15000 });
  await sleep(1500);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.evaluate(watch);
  await cdp.send('HeapProfiler.collectGarbage');
  const { documents, nodes } = await cdp.send('Memory.getDOMCounters'), menuBefore = { documents, nodes };
  await tap(page, 'La papa');
  await sleep(1000);
  await tap(page, '¡Prendé la mecha!');
  for (let n = 0; n < blasts; n++) {
    await until(() => button(page, '¡BUM! Explotar ya').isVisible());
    const bang = await finger(page, '¡BUM! Explotar ya');
    await sleep(fuseMs);
    await page.evaluate(() => { window.__clip.frames = []; window.__clip.tasks = []; });
    await bang();
    await sleep(2500); // the longest clip lasts 1.9 s
    await until(() => shown(page, 'FinalImage'));
    const r = await takeClip(page);
    if (r) (n ? later : first).push(r);
    await tap(page, '¡Otra vuelta!');
  }
  // Back to the menu: the clip's pictures go with La papa. The page's
  // documents (each SVG picture is one) and nodes, those held only by scripts
  // too, after a garbage collection; the browser lets go of the pictures it
  // kept a few seconds after their page did.
  const held = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const { documents, nodes } = await cdp.send('Memory.getDOMCounters');
    return { documents, nodes };
  };
  const inPapa = await held();
  await tap(page, 'Volver');
  await sleep(5000);
  leftover.push({ menuBefore, inPapa, menuAfter: await held() });
  await context.close();
}
await browser.close();

const med = (xs) => (xs.length ? xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)] : null);
const sum = (rs) => ({
  blasts: rs.length,
  droppedMedian: med(rs.map((r) => r.dropped)),
  droppedMax: Math.max(0, ...rs.map((r) => r.dropped)),
  framesMedian: med(rs.map((r) => r.frames)),
  longestGapMsMedian: Math.round(med(rs.map((r) => r.longestGapMs))),
  longTasksMedian: med(rs.map((r) => r.longTasks)),
  longestTaskMsMedian: Math.round(med(rs.map((r) => r.longestTaskMs))),
});
if (process.env.QP_CLIP_DETAIL) console.error(JSON.stringify({ first, later }));
console.log(JSON.stringify({
  firstBlast: sum(first),
  laterBlasts: sum(later),
  firstTap: Object.fromEntries(Object.entries(firstTap).map(([k, r]) =>
    [k, { longestTaskMs: Math.round(med(r.task)), handlersMs: Math.round(med(r.input)), tasks: r.task.map(Math.round) }])),
  held: leftover, // documents and nodes on the menu before La papa, in La papa after its blasts, 5 s after leaving it
}));
