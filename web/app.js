// The browser host: loads the game, runs its frames, feeds it touches and
// keys, does what it asks of the phone, and joins the page's parts. Drawing
// is in draw.js; sound.js makes the sounds.
import * as draw from './draw.js';
import { whenIdle } from './idle.js';
import * as concentrados from './games/concentrados.js';
import * as papa from './games/papa.js';
import * as quesoy from './games/quesoy.js';
import * as replay from './games/replay.js';
import * as night from './night.js';
import * as link from './link.js';
import * as sound from './sound.js';

const params = new URLSearchParams(location.search);
// A deck, a wheel or statements the page was opened with: off the address at once.
const incoming = link.readLink();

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

let game = null, running = false, last = 0; // game: the wasm's exports, once loaded
const hooks = [];
// With ?stats the page keeps how long each frame took (core and drawing),
// the gaps between frames and the taps held a frame, for the benchmarks.
const stats = params.has('stats') ? { work: [], gaps: [], changes: [], held: 0 } : null;

// ---- The game's WebAssembly -----------------------------------------------------

// quepinta.wasm (src/web/main.cpp), served as application/wasm, compiled as
// it arrives. It imports the settings store, the console, the clock and a
// bigger heap from here; a text crosses as UTF-8 ended by a NUL.
const decoder = new TextDecoder(), encoder = new TextEncoder();
const bytes = () => new Uint8Array(game.memory.buffer);
const words = () => new Int32Array(game.memory.buffer);
const units = () => new Uint16Array(game.memory.buffer);
const text = (p) => {
  const b = bytes();
  return decoder.decode(b.subarray(p, b.indexOf(0, p)));
};
const imports = {
  abort() {
    throw new WebAssembly.RuntimeError('Aborted()');
  },
  // The heap grows by a fifth at least, so that a growing game asks seldom;
  // by just what it needs when the browser will not give that (or past the
  // wasm's 2 GB).
  emscripten_resize_heap(size) {
    const have = game.memory.buffer.byteLength;
    for (const more of [have / 5, 0]) {
      try {
        game.memory.grow((Math.max(size >>> 0, have + more) - have + 65535) >>> 16);
        return 1;
      } catch {}
    }
    return 0;
  },
  // The game reads the wall clock only: into a timespec, seconds and nanoseconds.
  clock_gettime(clock, at) {
    const ms = Date.now(), w = words();
    w[at >> 2] = ms / 1000;
    w[(at >> 2) + 1] = (ms % 1000) * 1e6;
    return 0;
  },
  error(what) {
    console.error('quepinta: ' + text(what));
  },
  // Stored texts cross as UTF-16 code units, copied as they are, a NUL and a
  // lone surrogate half included. *size: the count, -1 for a missing key, -2
  // when the store could not be read; the units in memory from malloc.
  storage_get(key, size) {
    let v;
    try {
      v = localStorage.getItem(text(key));
    } catch {
      words()[size >> 2] = -2;
      return 0;
    }
    if (v === null) {
      words()[size >> 2] = -1;
      return 0;
    }
    const p = game.malloc(v.length * 2 + 2), u = units(), at = p >> 1;
    for (let i = 0; i < v.length; i++) u[at + i] = v.charCodeAt(i);
    words()[size >> 2] = v.length;
    return p;
  },
  storage_set(key, at, size) {
    let s = '';
    const u = units();
    at >>= 1;
    for (let i = 0; i < size; i += 8192) s += String.fromCharCode.apply(null, u.subarray(at + i, at + Math.min(size, i + 8192)));
    try {
      localStorage.setItem(text(key), s);
      return 1;
    } catch {
      return 0;
    }
  },
};
async function load() {
  ({ instance: { exports: game } } = await WebAssembly.instantiateStreaming(fetch(new URL('quepinta.wasm', import.meta.url)), { env: imports }));
  game.__wasm_call_ctors();
}

// Calls the game's function `fn`; a string or a Uint8Array among the args is
// passed as a copy in the game's memory, freed after the call.
function run(fn, args) {
  const copies = [];
  const r = game[fn](...args.map((a) => {
    if (typeof a === 'number') return a;
    const b = typeof a === 'string' ? encoder.encode(a + '\0') : a;
    const p = game.malloc(b.length + 1);
    bytes().set(b, p);
    copies.push(p);
    return p;
  }));
  for (const p of copies) game.free(p);
  return r;
}

// ---- Calls into the game ------------------------------------------------------

// What a tap changes is drawn with the next frame (see `frame`), but what it
// asks of the phone (a sound, a vibration, a permission, the camera) happens
// during the tap, as phones allow some of it only then. What is typed (keys
// in a field, Enter there) is drawn at once, so that the field keeps up.
let tapped = [];
function call(fn, args, typed = false) {
  if (!game || !running) return;
  const r = JSON.parse(text(run(fn, args)));
  if (typed) {
    drawTapped(); // what came before it first
    return draw.render(r);
  }
  const events = r.ev;
  r.ev = [];
  tapped.push(r);
  for (const [name, text, num] of events) deviceEvent(name, text, num);
}
function drawTapped(start) {
  const t = tapped;
  tapped = [];
  for (const r of t) draw.render(r, start);
}
const raw = (fn, ...args) => game && running && game[fn](...args);

draw.connect({
  click: (id, typed) => call('qp_click', [id], typed),
  type: (id, text) => call('qp_type', [id, text], true),
  event: deviceEvent,
  closed: () => { running = false; },
  hooks,
  stats,
});

// ---- Touches and keys -----------------------------------------------------

// Touches (several fingers at once), the mouse as one finger, the back key
// (Escape and the phone's back button), Space, and the page going out of sight.
function touchEvent(type) {
  return (e) => {
    for (const t of e.changedTouches) {
      const [x, y] = draw.toDesign(t.clientX, t.clientY);
      raw('qp_touch', type, t.identifier, x, y);
    }
    // Only screens that take every touch (touch-action: none) stop a pinch zoom.
    if (e.cancelable && !e.target.closest('button, input, .scroll') && getComputedStyle(e.target).touchAction === 'none')
      e.preventDefault();
  };
}

// `visible()` runs when the page shows again; hooks may take a key or the
// back key first.
function installInput(visible) {
  draw.stage.addEventListener('touchstart', touchEvent(0), { passive: false });
  draw.stage.addEventListener('touchmove', touchEvent(1), { passive: false });
  draw.stage.addEventListener('touchend', touchEvent(2), { passive: false });
  draw.stage.addEventListener('touchcancel', touchEvent(3), { passive: false });
  // A mouse is one finger (id 0); touch pointers come through touch events.
  let mouseDown = false;
  draw.stage.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'mouse') return;
    mouseDown = true;
    const [x, y] = draw.toDesign(e.clientX, e.clientY); raw('qp_touch', 0, 0, x, y);
  });
  window.addEventListener('pointermove', (e) => {
    if (e.pointerType !== 'mouse' || !mouseDown) return;
    const [x, y] = draw.toDesign(e.clientX, e.clientY); raw('qp_touch', 1, 0, x, y);
  });
  window.addEventListener('pointerup', (e) => {
    if (e.pointerType !== 'mouse' || !mouseDown) return;
    mouseDown = false;
    const [x, y] = draw.toDesign(e.clientX, e.clientY); raw('qp_touch', 2, 0, x, y);
  });
  window.addEventListener('pointercancel', (e) => {
    if (e.pointerType === 'mouse' && mouseDown) { mouseDown = false; raw('qp_touch', 3, 0, 0, 0); }
  });
  draw.stage.addEventListener('contextmenu', (e) => e.preventDefault());

  const key = (down) => (e) => {
    if (e.target instanceof HTMLInputElement) return;
    for (const h of hooks) if (h.onKey?.(e, down)) { e.preventDefault(); return; }
    const code = e.key === 'Escape' ? 27 : e.key === ' ' ? 32 : 0;
    if (!code) return;
    // Space presses a focused button, except where it is the screen's own key.
    if (code === 32 && e.target instanceof HTMLButtonElement && !draw.world.querySelector('.space-key')) return;
    e.preventDefault();
    raw('qp_key', code, down ? 1 : 0);
  };
  window.addEventListener('keydown', key(true));
  window.addEventListener('keyup', key(false));

  // The phone's back button: one history entry that we keep putting back.
  history.replaceState({ qp: 'base' }, '');
  history.pushState({ qp: 'game' }, '');
  window.addEventListener('popstate', () => {
    if (hooks.some((h) => h.onBack?.())) { history.pushState({ qp: 'game' }, ''); return; } // the page's own layer closes
    raw('qp_key', 27, 1);
    raw('qp_key', 27, 0);
    history.pushState({ qp: 'game' }, '');
  });

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') visible();
    else raw('qp_blur');
  });
  window.addEventListener('resize', draw.fit);
  screen.orientation?.addEventListener?.('change', draw.fit);
  window.addEventListener('orientationchange', draw.fit);
}

// ---- The phone ------------------------------------------------------------

// What the game asks of the phone (vibrate, open a link, keep the screen
// awake; other requests go to the hooks, such as sound.js), the phone's
// motion, and the service worker that keeps the game offline.
let wantAwake = false, wakeLock = null;

function deviceEvent(name, text, num) {
  if (name === 'vibrate') navigator.vibrate?.(num < 0 ? 40 : num);
  else if (name === 'open') window.open(text, '_blank', 'noopener');
  else if (name === 'awake') { wantAwake = true; keepAwake(); }
  else for (const h of hooks) h.onEvent?.(name, text, num);
}

async function keepAwake() {
  if (!wantAwake || wakeLock || document.visibilityState !== 'visible' || !navigator.wakeLock) return;
  try {
    wakeLock = await navigator.wakeLock.request('screen');
    wakeLock.addEventListener('release', () => { wakeLock = null; });
  } catch { wakeLock = null; }
}

// The phone's motion, in units of g along the device's axes: x right, y to
// the top edge, z out of the screen; lying face up reads (0, 0, -1).
// Browsers report the opposite sign (the reaction to gravity, in m/s²),
// except iOS, whose sign already matches.
const isIOS = /iPad|iPhone|iPod/.test(navigator.userAgent) ||
  (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
function motionToDevice(a) {
  const k = (isIOS ? 1 : -1) / 9.80665;
  return [a.x * k, a.y * k, a.z * k];
}

function installMotion() {
  const hasApi = 'DeviceMotionEvent' in window;
  const needsPermission = hasApi && typeof DeviceMotionEvent.requestPermission === 'function';
  let seen = false;
  window.addEventListener('devicemotion', (e) => {
    const a = e.accelerationIncludingGravity;
    if (!a || a.x === null) return;
    if (!seen) { seen = true; setMotion(1); }
    const [x, y, z] = motionToDevice(a);
    raw('qp_accel', x, y, z);
  });
  setMotion(!hasApi || !window.isSecureContext ? 3 : needsPermission ? 2 : 0);
  // Allowed is not the same as present (a computer may allow a sensor it
  // lacks): the sensor counts as there once it reports.
  const waitForSensor = () => setTimeout(() => { if (!seen) setMotion(3); }, 1500);
  if (!needsPermission) waitForSensor();
  hooks.push({
    onEvent(name) {
      if (name !== 'motion-permission' || !needsPermission) return;
      DeviceMotionEvent.requestPermission().then((r) => {
        if (r !== 'granted') setMotion(4); // the player said no
        else if (!seen) { setMotion(0); waitForSensor(); }
      }, () => setMotion(3));
    },
  });
}

// Sensor state: 0 unknown, 1 available, 2 needs a tap to allow, 3 missing,
// 4 refused by the player.
let motionState = 0;
function setMotion(s) { motionState = s; raw('qp_motion', s); }
// A new game (after the closed screen) learns the sensor's state again.
const tellMotion = () => raw('qp_motion', motionState);

// The service worker keeps every file for offline play (not with ?nosw).
function registerWorker(params) {
  if ('serviceWorker' in navigator && !params.has('nosw')) navigator.serviceWorker.register('sw.js').catch(() => {});
}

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
    draw.render(text(game.qp_frame(dt)), now); // the frame's slot counts from its start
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
  draw.render(text(game.qp_start(seed[0], seed[1], adLoad, adFail)));
  tellReducedMotion();
  tellMotion();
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
      const json = text(game.qp_warm());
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
  memory: () => game.memory.buffer.byteLength,
};

async function main() {
  draw.fit();
  await Promise.all([load(), ...styles]);
  installInput(() => { last = performance.now(); keepAwake(); });
  concentrados.install(host);
  papa.install(host);
  quesoy.install(host);
  replay.install(host);
  night.install(host);
  link.install(host);
  sound.install(host);
  draw.interEl.querySelector('.ad-close').addEventListener('click', (e) => { e.stopPropagation(); call('qp_close_ad', []); });
  document.getElementById('again').addEventListener('click', launch);
  lessMotion.addEventListener('change', tellReducedMotion);
  launch();
  // The game asks the player on the menu; what it is told is the link's bytes, or why not.
  const give = (r) => {
    if (r === null) return;
    call('qp_link', typeof r === 'number' ? [0, -r] : [r, r.length]);
  };
  Promise.resolve(incoming).then(give);
  addEventListener('hashchange', () => Promise.resolve(link.readLink()).then(give)); // a link opened on this page
  ahead();
  installMotion();
  requestAnimationFrame(frame);
  registerWorker(params);
  window.__qp = host; // for tests and the curious
}

main();
