// The browser host: draws the game's scene tree into the page, feeds it
// the player's touches, keys and the phone's motion, and does what the
// game asks of the device (vibrate, open a link, keep the screen awake;
// sound.js makes its sounds).
import createModule from './quepinta.js';
import * as art from './art.js';
import * as concentrados from './games/concentrados.js';
import * as papa from './games/papa.js';
import * as quesoy from './games/quesoy.js';
import * as replay from './games/replay.js';
import * as sound from './sound.js';

const W = 360, H = 720;
const KIND = { NONE: 0, PANEL: 1, TEXT: 2, SPRITE: 3, IMAGE: 4, BUTTON: 5, INPUT: 6, SCROLL: 7 };
const params = new URLSearchParams(location.search);

const stage = document.getElementById('stage');
const world = document.getElementById('world');
const bannerEl = document.getElementById('ad-banner');
const interEl = document.getElementById('ad-interstitial');
const closedEl = document.getElementById('closed');
const viewportEl = document.getElementById('viewport');

// The page paints its splash with inline styles alone; the game's styles load
// beside the WebAssembly, and the first frame waits for both.
const styles = ['style.css', 'games/papa.css', 'games/concentrados.css', 'games/ruleta.css', 'games/quesoy.css', 'pwa.css']
  .map((href) => new Promise((done) => {
    const link = document.createElement('link');
    link.rel = 'stylesheet';
    link.href = href;
    link.onload = link.onerror = done;
    document.head.append(link);
  }));

let core = null;
const nodes = new Map(); // object id -> { el, cap, data }
let sceneInfo = { s: '', ppu: 1, cx: 0, cy: 0 };
// The stage covers the screen: the design centred, `ex`, `ey` px more each side.
let layout = { scale: 1, angle: 0, cx: 0, cy: 0, ex: 0, ey: 0 };
let wantAwake = false, wakeLock = null;
const hooks = [];

// ---- Drawing ----------------------------------------------------------------

function colorOf(c) { return c && c.length === 9 ? c : '#ffffffff'; }
const isWhite = (c) => colorOf(c).toLowerCase() === '#ffffffff';

function makeNode(o) {
  let el;
  if (o.k === KIND.BUTTON) {
    el = document.createElement('button');
    el.type = 'button';
    el.addEventListener('click', (e) => { e.stopPropagation(); call('qp_click', o.i); });
  } else if (o.k === KIND.INPUT) {
    el = document.createElement('input');
    el.type = 'text';
    el.autocomplete = 'off';
    el.enterKeyHint = 'done';
    el.addEventListener('input', () => call('qp_type', o.i, el.value));
    el.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Enter') { e.preventDefault(); call('qp_click', o.i); }
    });
  } else {
    el = document.createElement('div');
  }
  el.className = 'obj';
  const node = { el, cap: null, data: {} };
  if (o.k === KIND.TEXT || o.k === KIND.BUTTON || o.k === KIND.SPRITE) {
    node.cap = document.createElement('span');
    node.cap.className = 'cap';
    el.appendChild(node.cap);
  }
  return node;
}

function sizeOf(id) {
  if (!id) return [W, H];
  const n = nodes.get(id);
  return n ? [n.data.w * sceneInfo.ppu, n.data.h * sceneInfo.ppu] : [W, H];
}

// Writes a style property only when it changes, so that moving one object
// (the wheel, every frame) costs the browser no more than that.
function setStyle(node, prop, value) {
  if (node.style[prop] === value) return;
  node.style[prop] = value;
  node.el.style[prop] = value;
}

function applyNode(node, o) {
  const el = node.el, d = node.data, ppu = sceneInfo.ppu;
  node.style ||= {};
  Object.assign(d, o);
  if (el.dataset.object !== o.n) el.dataset.object = o.n;
  const w = o.w * ppu, h = o.h * ppu;
  const parent = o.p ? nodes.get(o.p) : null;
  if (parent && parent.data.ly) {
    setStyle(node, 'position', 'relative');
    setStyle(node, 'left', ''); setStyle(node, 'top', '');
    setStyle(node, 'width', w + 'px');
    setStyle(node, 'minHeight', h + 'px');
    setStyle(node, 'height', '');
  } else {
    const [pw, ph] = sizeOf(o.p);
    const x = o.p ? o.x : o.x - sceneInfo.cx, y = o.p ? o.y : o.y - sceneInfo.cy;
    // What is as big as the screen covers all of it; inside, the design stays centred.
    const within = !parent || parent.full, { ex, ey } = layout;
    node.full = within && Math.abs(w - W) < 0.5 && Math.abs(h - H) < 0.5;
    const g = node.full ? 1 : 0, k = within ? 1 : 0;
    setStyle(node, 'left', ((k - g) * ex + pw / 2 + x * ppu - w / 2) + 'px');
    setStyle(node, 'top', ((k - g) * ey + ph / 2 - y * ppu - h / 2) + 'px');
    setStyle(node, 'width', w + 2 * g * ex + 'px');
    setStyle(node, o.ly ? 'minHeight' : 'height', h + 2 * g * ey + 'px');
  }
  setStyle(node, 'transform', (o.r ? `rotate(${-o.r}deg) ` : '') + (o.sx !== 1 || o.sy !== 1 ? `scale(${o.sx}, ${o.sy})` : ''));
  const cls = 'obj k' + o.k + (o.cl ? ' ' + o.cl : '') + (o.ly ? ' vlayout' : '');
  if (el.className !== cls) { el.className = cls; node.dialog = /\bdialog\b/.test(cls); }
  setStyle(node, 'display', o.a ? (o.ly ? 'flex' : '') : 'none');
  if (o.ly) setStyle(node, 'gap', (o.gap || 0) / 3 + 'px');
  if (node.f !== o.f) { node.f = o.f; el.style.fontSize = o.f / 3 + 'px'; node.fit = ''; }

  if (o.k === KIND.TEXT || o.k === KIND.BUTTON) {
    if (node.cap.textContent !== o.t) node.cap.textContent = o.t ?? '';
  }
  if (/\bfit\b/.test(o.cl)) fitting.add(node);
  // A toggle is pressed while its tick shows.
  if (/\btick\b/.test(o.cl)) parent?.el.setAttribute('aria-pressed', !!o.a);
  if (o.k === KIND.INPUT) {
    if (el.value !== o.t) el.value = o.t ?? '';
    if (o.ph) el.placeholder = o.ph;
    if (o.ml) el.maxLength = o.ml;
  }
  if (o.k === KIND.SPRITE || o.k === KIND.IMAGE) drawPicture(node, o, w, h);
  if (o.k === KIND.SCROLL && o.sc === 1 && d._sc !== o.sc) el.scrollTop = 0;
  d._sc = o.sc;

  if (o.l) {
    if (el.getAttribute('aria-label') !== o.l) el.setAttribute('aria-label', o.l);
    if (o.k === KIND.PANEL) el.setAttribute('role', 'group');
    else if (o.k < KIND.BUTTON) el.setAttribute('role', 'img');
    el.removeAttribute('aria-hidden');
  } else if (o.k === KIND.SPRITE || o.k === KIND.IMAGE) {
    el.setAttribute('aria-hidden', 'true'); // pictures without a name are decoration
  }
}

function drawPicture(node, o, w, h) {
  const key = o.sp || '';
  const sig = key + '|' + o.c + '|' + w + 'x' + h;
  if (node.sig === sig) return;
  node.sig = sig;
  const el = node.el, host = node.cap || el;
  el.style.background = '';
  el.style.webkitMaskImage = el.style.maskImage = '';
  host.textContent = '';
  host.style.color = ''; host.style.textShadow = '';
  if (key.startsWith('emoji:')) {
    host.textContent = key.slice(6);
    host.style.fontSize = Math.min(w, h) * 0.78 + 'px'; // emoji run wider than high
    if (!isWhite(o.c)) { host.style.color = 'transparent'; host.style.textShadow = `0 0 0 ${colorOf(o.c)}`; }
    return;
  }
  if (key === 'rect') { el.style.background = colorOf(o.c); return; }
  let svg = null;
  const [group, name] = key.split(':');
  if (group === 'icon' && art.ICONS) svg = art.ICONS[name];
  else if (group === 'papa' && art.PAPA) svg = art.PAPA[name];
  else if (group === 'gif') return host.replaceChildren(papa.clipFrame(key)); // ready drawings, swapped
  if (!svg) return;
  if (group === 'icon' && !isWhite(o.c)) {
    const url = `url("${art.svgDataUrl(svg)}")`;
    el.style.webkitMaskImage = el.style.maskImage = url;
    el.style.webkitMaskSize = el.style.maskSize = 'contain';
    el.style.webkitMaskRepeat = el.style.maskRepeat = 'no-repeat';
    el.style.webkitMaskPosition = el.style.maskPosition = 'center';
    el.style.background = colorOf(o.c);
    return;
  }
  host.innerHTML = svg; // our own static drawings, never player text
}

// Text styled "fit" shrinks to its box when its text (any digits alike), size
// or box changes; hidden, it waits until it shows.
const fitting = new Set();
function fitTexts() {
  for (const node of fitting) {
    const { el, cap } = node;
    if (!el.isConnected) fitting.delete(node);
    if (!cap || !shownInTree(node)) continue;
    fitting.delete(node);
    const sig = cap.textContent.replace(/\d/g, 0) + node.f + el.style.width + el.style.height;
    if (node.fit === sig) continue;
    node.fit = sig;
    const cs = getComputedStyle(el), px = parseFloat;
    const w = el.clientWidth - px(cs.paddingLeft) - px(cs.paddingRight), h = el.clientHeight - px(cs.paddingTop) - px(cs.paddingBottom);
    for (let size = node.f / 3; size > 6; size = Math.floor(size * 0.94)) {
      el.style.fontSize = size + 'px';
      if (cap.offsetWidth <= w + 0.5 && cap.offsetHeight <= h + 0.5) break;
    }
  }
}

// A dialog (a panel styled "dialog", or the closed screen) holds the focus:
// what lies behind is inert, and the focus goes back when it closes.
let modal = null, titles = 0;
function setModal(el) {
  if (modal?.el === el) return;
  if (modal) {
    for (const e of modal.behind) e.inert = false;
    const back = modal.opener;
    modal = null;
    if (back?.isConnected && back.getClientRects().length) back.focus();
  }
  if (!el) return;
  const behind = [];
  for (let e = el; e !== stage; e = e.parentElement)
    for (const s of e.parentElement.children)
      if (s !== e && s !== interEl && s !== closedEl && !s.inert) { s.inert = true; behind.push(s); }
  modal = { el, behind, opener: document.activeElement };
  el.setAttribute('role', 'dialog');
  el.setAttribute('aria-modal', true);
  const title = el.querySelector('.card-title');
  if (title) el.setAttribute('aria-labelledby', title.id ||= 'qp-t' + ++titles);
  [...el.querySelectorAll('button')].find((b) => b.getClientRects().length)?.focus();
}
function shownInTree(node) {
  for (let d = node?.data; d; d = d.p ? nodes.get(d.p)?.data : null) if (!d.a) return false;
  return !!node;
}
function updateModal() {
  if (!closedEl.hidden) return;
  let open = null;
  for (const node of nodes.values()) if (node.dialog && shownInTree(node)) open = node.el;
  setModal(open);
}

function render(json) {
  const r = JSON.parse(json);
  if (r.full) {
    if (stats) stats.changes.push(stats.work.length);
    nodes.clear();
    world.textContent = '';
    sceneInfo = { s: r.s, ppu: r.ppu, cx: r.cx, cy: r.cy };
    stage.dataset.scene = r.s;
    document.body.style.background = r.bg;
    stage.style.background = r.bg;
    if (r.s !== 'Splash') endBoot();
    for (const o of r.o) {
      const node = makeNode(o);
      nodes.set(o.i, node);
      (o.p ? nodes.get(o.p)?.el : world)?.appendChild(node.el);
      node.data = { ...o };
    }
    // Second pass: sizes of parents are known now.
    for (const o of r.o) applyNode(nodes.get(o.i), o);
    for (const h of hooks) h.onScene?.(r.s);
  } else {
    for (const o of r.o) {
      let node = nodes.get(o.i);
      if (!node) { // made during the frame (a cloned row)
        node = makeNode(o);
        nodes.set(o.i, node);
        (o.p ? nodes.get(o.p)?.el : world)?.appendChild(node.el);
      }
      applyNode(node, o);
    }
  }
  fitTexts();
  updateModal();
  drawAds(r);
  for (const [name, text, num] of r.ev) deviceEvent(name, text, num);
  if (r.q) showClosed();
}

function drawAds(r) {
  if (r.ab >= 0) {
    if (bannerEl.dataset.promo !== String(r.ab)) {
      bannerEl.dataset.promo = r.ab;
      bannerEl.innerHTML = '<span class="ad-tag">Anuncio</span><b></b><span class="ad-line"></span>';
      bannerEl.querySelector('b').textContent = r.abt;
      bannerEl.querySelector('.ad-line').textContent = r.abb;
    }
    bannerEl.hidden = false;
  } else {
    bannerEl.hidden = true;
    delete bannerEl.dataset.promo;
  }
  const covering = r.ai >= 0;
  if (covering === !interEl.hidden) return;
  if (covering) {
    interEl.querySelector('.ad-title').textContent = r.ait;
    interEl.querySelector('.ad-body').textContent = r.aib;
  }
  // The advert is modal: the game beneath is paused, takes no input and
  // cannot be reached by focus; focus goes back where it was when it closes.
  interEl.hidden = !covering;
  stage.inert = covering;
  if (covering) {
    adReturnFocus = document.activeElement;
    interEl.querySelector('.ad-close').focus();
  } else {
    if (adReturnFocus?.isConnected) adReturnFocus.focus();
    adReturnFocus = null;
  }
  for (const h of hooks) h.onPause?.(covering);
}
let adReturnFocus = null;

// ---- Device -------------------------------------------------------------------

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

// The page's own splash gives way to the game's screens.
function endBoot() {
  if (!viewportEl.classList.contains('booting')) return;
  document.getElementById('boot').remove();
  viewportEl.classList.remove('booting');
  stage.inert = false;
}

function showClosed() {
  endBoot();
  running = false;
  closedEl.hidden = false;
  setModal(closedEl);
  if (matchMedia('(display-mode: standalone)').matches) window.close();
}

// ---- Calls into the game ------------------------------------------------------------

function call(fn, ...args) {
  if (!core || !running) return;
  const types = args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
  render(core.ccall(fn, 'string', types, args));
}
const raw = (fn, ...args) => core && running && core.ccall(fn, null, args.map(() => 'number'), args);

// ---- Layout: fit the design to the screen, fixed to the device ------------

function screenAngle() {
  const coarse = matchMedia('(pointer: coarse)').matches;
  if (!coarse) return 0;
  const a = screen.orientation?.angle ?? window.orientation ?? 0;
  return ((a % 360) + 360) % 360;
}

function fit() {
  const vw = window.innerWidth, vh = window.innerHeight;
  const angle = screenAngle();
  const sideways = angle === 90 || angle === 270;
  const aw = sideways ? vh : vw, ah = sideways ? vw : vh;
  const scale = Math.min(aw / W, ah / H);
  // A quarter more room at most (past that, a computer's window shows page colour).
  const sw = Math.min(Math.ceil(aw / scale), W * 1.25), sh = Math.min(Math.ceil(ah / scale), H * 1.25);
  const moved = sw !== W + 2 * layout.ex || sh !== H + 2 * layout.ey;
  layout = { scale, angle, cx: vw / 2, cy: vh / 2, ex: (sw - W) / 2, ey: (sh - H) / 2 };
  stage.style.width = sw + 'px';
  stage.style.height = sh + 'px';
  stage.style.transform = `translate(-50%, -50%) rotate(${-angle}deg) scale(${scale})`;
  if (moved) {
    for (const node of nodes.values()) applyNode(node, node.data);
    fitTexts();
  }
}

// Page point -> design pixels of the stage.
function toDesign(px, py) {
  const a = (layout.angle * Math.PI) / 180;
  const dx = px - layout.cx, dy = py - layout.cy;
  const rx = dx * Math.cos(a) - dy * Math.sin(a), ry = dx * Math.sin(a) + dy * Math.cos(a);
  return [W / 2 + rx / layout.scale, H / 2 + ry / layout.scale];
}

function centerOf(el) {
  const b = el.getBoundingClientRect();
  return toDesign(b.left + b.width / 2, b.top + b.height / 2);
}

// ---- Input --------------------------------------------------------------------

function touchEvent(type) {
  return (e) => {
    for (const t of e.changedTouches) {
      const [x, y] = toDesign(t.clientX, t.clientY);
      raw('qp_touch', type, t.identifier, x, y);
    }
    // Only screens that take every touch (touch-action: none) stop a pinch zoom.
    if (e.cancelable && !e.target.closest('button, input, .scroll') && getComputedStyle(e.target).touchAction === 'none')
      e.preventDefault();
  };
}

function installInput() {
  stage.addEventListener('touchstart', touchEvent(0), { passive: false });
  stage.addEventListener('touchmove', touchEvent(1), { passive: false });
  stage.addEventListener('touchend', touchEvent(2), { passive: false });
  stage.addEventListener('touchcancel', touchEvent(3), { passive: false });
  // A mouse is one finger (id 0); touch pointers come through touch events.
  let mouseDown = false;
  stage.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'mouse') return;
    mouseDown = true;
    const [x, y] = toDesign(e.clientX, e.clientY); raw('qp_touch', 0, 0, x, y);
  });
  window.addEventListener('pointermove', (e) => {
    if (e.pointerType !== 'mouse' || !mouseDown) return;
    const [x, y] = toDesign(e.clientX, e.clientY); raw('qp_touch', 1, 0, x, y);
  });
  window.addEventListener('pointerup', (e) => {
    if (e.pointerType !== 'mouse' || !mouseDown) return;
    mouseDown = false;
    const [x, y] = toDesign(e.clientX, e.clientY); raw('qp_touch', 2, 0, x, y);
  });
  window.addEventListener('pointercancel', (e) => {
    if (e.pointerType === 'mouse' && mouseDown) { mouseDown = false; raw('qp_touch', 3, 0, 0, 0); }
  });
  stage.addEventListener('contextmenu', (e) => e.preventDefault());

  const key = (down) => (e) => {
    if (e.target instanceof HTMLInputElement) return;
    for (const h of hooks) if (h.onKey?.(e, down)) { e.preventDefault(); return; }
    const code = e.key === 'Escape' ? 27 : e.key === ' ' ? 32 : 0;
    if (!code) return;
    // Space presses a focused button, except where it is the screen's own key.
    if (code === 32 && e.target instanceof HTMLButtonElement && !world.querySelector('.space-key')) return;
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
    if (document.visibilityState === 'visible') { last = performance.now(); keepAwake(); }
    else raw('qp_blur');
  });
  window.addEventListener('resize', fit);
  screen.orientation?.addEventListener?.('change', fit);
  window.addEventListener('orientationchange', fit);
}

// The phone's motion, in units of g along the device's axes: x right, y to
// the top edge, z out of the screen; lying face up reads (0, 0, -1).
// Browsers report the opposite sign (the reaction to gravity, in m/s²),
// except iOS, whose sign already matches.
const isIOS = /iPad|iPhone|iPod/.test(navigator.userAgent) ||
  (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
export function motionToDevice(a, ios = isIOS) {
  const k = (ios ? 1 : -1) / 9.80665;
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

// ---- Loop ---------------------------------------------------------------------

let running = false, last = 0;
// With ?stats the page keeps how long each frame took (core and drawing)
// and the gaps between frames, for the benchmarks.
const stats = params.has('stats') ? { work: [], gaps: [], changes: [] } : null;
function frame(now) {
  if (running) {
    const dt = Math.max(0, (now - last) / 1000);
    last = now;
    const t0 = stats && performance.now();
    render(core.ccall('qp_frame', 'string', ['number'], [dt]));
    if (stats) { stats.work.push(performance.now() - t0); stats.gaps.push(dt * 1000); }
  }
  requestAnimationFrame(frame);
}

function launch() {
  const seed = new Uint32Array(2);
  crypto.getRandomValues(seed);
  const adLoad = params.has('adload') ? +params.get('adload') : 0.8;
  const adFail = params.has('adfail') ? +params.get('adfail') : 0.1;
  running = true;
  closedEl.hidden = true;
  setModal(null);
  last = performance.now();
  render(core.ccall('qp_start', 'string', ['number', 'number', 'number', 'number'], [seed[0], seed[1], adLoad, adFail]));
  raw('qp_motion', motionState);
}

const host = {
  get scene() { return sceneInfo.s; },
  touch: (type, id, x, y) => raw('qp_touch', type, id, x, y),
  accel: (x, y, z) => raw('qp_accel', x, y, z),
  camera: (state) => raw('qp_camera', state),
  key: (code, down) => raw('qp_key', code, down ? 1 : 0),
  element: (name) => world.querySelector(`[data-object="${CSS.escape(name)}"]`),
  centerOf,
  addHooks: (h) => hooks.push(h),
  stats,
  memory: () => core.HEAP8.buffer.byteLength,
};

async function main() {
  fit();
  [core] = await Promise.all([createModule(), ...styles]);
  installInput();
  concentrados.install(host);
  papa.install(host);
  quesoy.install(host);
  replay.install(host);
  sound.install(host);
  interEl.querySelector('.ad-close').addEventListener('click', (e) => { e.stopPropagation(); call('qp_close_ad'); });
  document.getElementById('again').addEventListener('click', launch);
  launch();
  installMotion();
  requestAnimationFrame(frame);
  if ('serviceWorker' in navigator && !params.has('nosw')) navigator.serviceWorker.register('sw.js').catch(() => {});
  window.__qp = host; // for tests and the curious
}

main();
