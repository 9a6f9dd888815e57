// The browser host: loads the game, runs its frames and joins the page's
// parts. Drawing is in draw.js, touches and keys in input.js, what the game
// asks of the phone (and its motion) in device.js; sound.js makes the sounds.
import createModule from './quepinta.js';
import * as draw from './draw.js';
import * as input from './input.js';
import * as device from './device.js';
import { whenIdle } from './idle.js';
import * as concentrados from './games/concentrados.js';
import * as papa from './games/papa.js';
import * as quesoy from './games/quesoy.js';
import * as replay from './games/replay.js';
import * as night from './night.js';
import * as sound from './sound.js';

const params = new URLSearchParams(location.search);

// The page paints its splash with inline styles alone; the game's styles (one
// sheet, made of the sheets in web/ by the build) load beside the WebAssembly,
// and the first frame waits for both.
const styles = ['style.css']
  .map((href) => new Promise((done) => {
    const link = document.createElement('link');
    link.rel = 'stylesheet';
    link.href = href;
    link.onload = link.onerror = done;
    document.head.append(link);
  }));

let core = null, running = false, last = 0;
const hooks = [];
// With ?stats the page keeps how long each frame took (core and drawing),
// the gaps between frames and the taps held a frame, for the benchmarks.
const stats = params.has('stats') ? { work: [], gaps: [], changes: [], held: 0 } : null;

// ---- Calls into the game ------------------------------------------------------

// What a tap changes is drawn with the next frame (see `frame`), but what it
// asks of the phone (a sound, a vibration, a permission, the camera) happens
// during the tap, as phones allow some of it only then. What is typed (keys
// in a field, Enter there) is drawn at once, so that the field keeps up.
let tapped = [];
function call(fn, args, typed = false) {
  if (!core || !running) return;
  const types = args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
  const r = JSON.parse(core.ccall(fn, 'string', types, args));
  if (typed) {
    drawTapped(); // what came before it first
    return draw.render(r);
  }
  const events = r.ev;
  r.ev = [];
  tapped.push(r);
  for (const [name, text, num] of events) device.deviceEvent(name, text, num);
}
function drawTapped(start) {
  const t = tapped;
  tapped = [];
  for (const r of t) draw.render(r, start);
}
const raw = (fn, ...args) => core && running && core.ccall(fn, null, args.map(() => 'number'), args);

draw.connect({
  click: (id, typed) => call('qp_click', [id], typed),
  type: (id, text) => call('qp_type', [id, text], true),
  event: device.deviceEvent,
  closed: () => { running = false; },
  hooks,
  stats,
});
device.connect({ raw, hooks });

// ---- Loop ---------------------------------------------------------------------

// The browser hands a tap over just before the frame it draws next, once it
// has restyled what the finger pressed. Drawn in that frame, a tap that
// changes much (the explosion) takes a slow phone past the frame's slot; so
// when the frame is already a few ms late, the tap waits one frame (never
// more): this one shows the press, the next the tap's changes.
const LATE_MS = 4;
let waited = false;
function frame(now) {
  if (tapped.length && !waited && performance.now() - now > LATE_MS) {
    waited = true;
    if (stats) stats.held++;
    return requestAnimationFrame(frame);
  }
  waited = false;
  drawTapped(now);
  if (running) {
    const dt = Math.max(0, (now - last) / 1000);
    last = now;
    const t0 = performance.now();
    draw.render(core.ccall('qp_frame', 'string', ['number'], [dt]), now); // the frame's slot counts from its start
    if (stats) { stats.work.push(performance.now() - t0); stats.gaps.push(dt * 1000); }
  }
  requestAnimationFrame(frame);
}

// The phone's "reduce motion" setting: the page's styles follow it by
// themselves, the core is told (it keeps its animations for show still).
const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');
const tellReducedMotion = () => raw('qp_reduced_motion', lessMotion.matches ? 1 : 0);

function launch() {
  const seed = new Uint32Array(2);
  crypto.getRandomValues(seed);
  const adLoad = params.has('adload') ? +params.get('adload') : 0.8;
  const adFail = params.has('adfail') ? +params.get('adfail') : 0.1;
  running = true;
  draw.reopen();
  last = performance.now();
  draw.render(core.ccall('qp_start', 'string', ['number', 'number', 'number', 'number'], [seed[0], seed[1], adLoad, adFail]));
  tellReducedMotion();
  device.tellMotion();
}

// Ahead of the player: while the splash and the menu wait, the browser
// compiles the code that builds every screen (the game opens each once in a
// scratch copy of itself, one per idle moment), readies the fonts each uses
// and parses every drawing.
let aheadState = ''; // '', 'running', 'done'
function ahead() {
  if (aheadState) return;
  aheadState = 'running';
  const jobs = draw.drawingJobs();
  const idle = (f) => whenIdle(f, 1000);
  let screens = true;
  const step = (deadline) => {
    if (screens) {
      const json = core.ccall('qp_warm', 'string');
      if (json) jobs.unshift(...draw.typeJobs(json)); // its fonts before the drawings
      else screens = false;
    } else do jobs.shift()(); while (jobs.length && deadline.timeRemaining() > 1); // one at least, when called late
    if (screens || jobs.length) idle(step);
    else aheadState = 'done';
  };
  idle(step);
}

const host = {
  get scene() { return draw.sceneName(); },
  get ahead() { return aheadState; }, // 'done' once the work ahead of the player is
  touch: (type, id, x, y) => raw('qp_touch', type, id, x, y),
  accel: (x, y, z) => raw('qp_accel', x, y, z),
  camera: (state) => raw('qp_camera', state),
  key: (code, down) => raw('qp_key', code, down ? 1 : 0),
  element: draw.element,
  centerOf: draw.centerOf,
  addHooks: (h) => hooks.push(h),
  stats,
  memory: () => core.HEAP8.buffer.byteLength,
};

async function main() {
  draw.fit();
  [core] = await Promise.all([createModule(), ...styles]);
  input.installInput({
    raw,
    hooks,
    visible() { last = performance.now(); device.keepAwake(); },
  });
  concentrados.install(host);
  papa.install(host);
  quesoy.install(host);
  replay.install(host);
  night.install(host);
  sound.install(host);
  draw.interEl.querySelector('.ad-close').addEventListener('click', (e) => { e.stopPropagation(); call('qp_close_ad', []); });
  document.getElementById('again').addEventListener('click', launch);
  lessMotion.addEventListener('change', tellReducedMotion);
  launch();
  ahead();
  device.installMotion();
  requestAnimationFrame(frame);
  device.registerWorker(params);
  window.__qp = host; // for tests and the curious
}

main();
