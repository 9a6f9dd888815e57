// Browser side of `make bench`, screens opening: with the CPU slowed 4× and
// 6×, the longest task and the longest gap between frames while each screen
// opens (from the tap that asks for it, or for the menu from the frame before
// it starts opening after the splash, to half a second after), median of 5 runs.
// Prints one JSON object: { screen: { longestTaskMs, longestGapMs } }, the 6×
// screens named with ", 6x" after them.
// Usage: node tools/bench-open.mjs BASE_URL [runs] [rates, e.g. 4,6]
import { chromium } from 'playwright-core';

const base = process.argv[2] || 'http://127.0.0.1:8080/';
const runs = +(process.argv[3] || 5);
const rates = (process.argv[4] || '4,6').split(',').map(Number);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The way through the game: the button that opens each screen, from the one before.
const path = [
  ['Menu', null], ['Jugadores', 'Jugadores'], ['Menu', 'Listo'], ['La noche', 'La noche'], ['Menu', 'Listo'], ['Yo nunca intro', 'Yo nunca'], ['Yo nunca', '¡A jugar!'], ['Menu', 'Volver', 'Volver'],
  ['La papa', 'La papa'], ['Menu', 'Volver'], ['Concentrados intro', 'Concentrados'], ['SelectPlayers', 'Cuenta atrás'],
  ['Cuenta atras 6 jugadores', '6 jugadores'], ['Menu', 'Volver', 'Volver', 'Volver'],
  ['Ruleta intro', 'Ruleta'], ['Ruleta', '¡Comenzar!'], ['Menu', 'Volver'],
  ['Ruleta intro', 'Ruleta'], ['Mi ruleta', 'Mi ruleta'], ['Editar ruleta', 'Nueva ruleta'], ['Mi ruleta', 'Volver'],
  ['Ruleta propia', 'Girar'], ['Menu', 'Volver', 'Volver', 'Volver'],
  ['Que soy intro', 'Que soy'], ['Mis palabras', 'Elegir categoría', 'Mis palabras'], ['Que soy intro', 'Volver'],
  ['Que soy', 'Elegir categoría', 'Animales'],
];
// The group's own wheel and deck, so that their screens open with a row each.
const WHEELS = '1\nLa casa\n' + ['Tomá un trago', 'Cantá el himno', 'Contá un chiste', 'Hacé diez sentadillas', 'Imitá a alguien', 'Pasá'].map((t) => `\t${t}\n`).join('');
const DECKS = '1\nProfes del colegio\n' + ['Mate', 'Tiza', 'Pizarrón', 'Recreo', 'Boletín', 'Guardapolvo', 'Acto', 'Himno', 'Prueba', 'Carpeta', 'Regla', 'Timbre'].map((t) => `\t${t}\n`).join('');

// In the page: every long task and every frame gap, with when each began.
// A window opens when taken: what began before it (the bench's own call into
// the page that takes it, a task of its own at 4x) is left out.
async function watch(page) {
  await page.evaluate(() => {
    window.__open = { tasks: [], gaps: [], last: performance.now(), from: 0, opened: 0 };
    // When a screen starts opening (its box is laid out beside the one on show).
    new MutationObserver((ms) => {
      if (ms.some((m) => [...m.addedNodes].some((n) => n.classList?.contains('opening')))) window.__open.opened = performance.now();
    }).observe(document.getElementById('stage'), { childList: true });
    new PerformanceObserver((l) => { for (const e of l.getEntries()) window.__open.tasks.push([e.startTime, e.duration]); })
      .observe({ type: 'longtask', buffered: false });
    const tick = (t) => { const o = window.__open; o.gaps.push([o.last, t - o.last]); o.last = t; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
}
// `fromOpening`: the window opens a frame before the screen started opening
// instead (the menu, which follows the splash with no tap).
const take = (page, fromOpening = false) => page.evaluate((fromOpening) => {
  const o = window.__open;
  if (fromOpening) o.from = o.opened - 17;
  const since = (xs) => xs.filter(([at]) => at >= o.from).map(([, d]) => d);
  const r = { task: Math.max(0, ...since(o.tasks)), gap: Math.max(0, ...since(o.gaps)) };
  o.tasks = []; o.gaps = []; o.from = performance.now();
  return r;
}, fromOpening);

const seen = {};
// Each run twice: as a new group plays, and with a list of five names,
// which every game then draws ("· grupo"), and a night counted so far
// (La noche, which only such a group has).
const GROUP = '1\n0\tSofi\n1\tJuan\n2\tLu\n3\tMariano Andrés\n4\tWWWWWWWWWWWWWWWW\n';
const NIGHT = `1\n${Math.floor(Date.now() / 1000) - 5400}\n0\t14\t1\t3\t0\t2,5,7,0\tSofi\n1\t9\t0\t9\t0\t0,5,0,4\tJuan\n` +
  '2\t3\t0\t3\t0\t1,0,2,0\tLu\n4\t20\t2\t0\t0\t5,5,5,5\tWWWWWWWWWWWWWWWW\n';
for (const rate of rates) for (let run = 0; run < runs * 2; run++) {
  const group = run % 2 === 1, suffix = group ? ' · grupo' : '', tail = rate === 4 ? '' : `, ${rate}x`;
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
  await context.addInitScript(([w, d]) => { localStorage.setItem('MisRuletas', w); localStorage.setItem('MisPalabras', d); }, [WHEELS, DECKS]);
  if (group) await context.addInitScript(([g, n]) => { localStorage.setItem('Jugadores', g); localStorage.setItem('Noche', n); }, [GROUP, NIGHT]);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(base + '?nosw&adfail=1');
  await page.waitForFunction(() => window.__qp);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await watch(page);
  for (const [k, [screen, ...named]] of path.entries()) {
    if (!group && (screen === 'La noche' || path[k - 1]?.[0] === 'La noche')) continue;
    const taps = named.map((t) => (group && t === 'Jugadores' ? 'Jugadores · 5' : t));
    for (let i = 0; i < taps.length - 1; i++) { await page.getByRole('button', { name: taps[i], exact: true }).first().click(); await sleep(600); }
    // The last tap is a finger's, on a button found beforehand: nothing of
    // the bench's own runs in the page while the screen opens.
    const tap = taps[taps.length - 1];
    const box = tap && await page.getByRole('button', { name: tap, exact: true }).first().boundingBox({ timeout: 5000 }).catch(() => null);
    await sleep(300);
    await take(page);
    if (box) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    for (let t = 0; t < 80 && (await page.locator('#stage').getAttribute('data-scene')) !== screen; t++) await sleep(100);
    const at = await page.locator('#stage').getAttribute('data-scene');
    if (at !== screen) throw new Error(`bench-open: "${screen}" did not open (on "${at}")`);
    await sleep(500);
    const r = await take(page, !tap);
    const key = screen + suffix, round = Math.floor(run / 2) + 1;
    (seen[key + (seen[key + tail]?.length >= round ? ' (again)' : '') + tail] ||= []).push(r);
  }
  await context.close();
}
await browser.close();
const med = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const out = {};
for (const [screen, rs] of Object.entries(seen))
  out[screen] = { longestTaskMs: Math.round(med(rs.map((r) => r.task))), longestGapMs: Math.round(med(rs.map((r) => r.gap))) };
console.log(JSON.stringify(out));
