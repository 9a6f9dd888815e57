// Drawing: the game's scene tree as page elements, scaled from design
// units to the screen; the dialogs, the adverts and the closed screen.
import * as art from './art.js';
import * as papa from './games/papa.js';

const W = 360, H = 720;
const KIND = { NONE: 0, PANEL: 1, TEXT: 2, SPRITE: 3, IMAGE: 4, BUTTON: 5, INPUT: 6, SCROLL: 7 };
const SCROLL_KEYS = new Set(['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End']);

export const stage = document.getElementById('stage');
export let world = document.getElementById('world');
const bannerEl = document.getElementById('ad-banner');
export const interEl = document.getElementById('ad-interstitial');
const closedEl = document.getElementById('closed');
const viewportEl = document.getElementById('viewport');
// The one polite live region: what a screen reader says as it changes (see
// `announceTexts`). Beside the stage, so that neither a new screen nor a
// dialog (which makes the rest of the stage inert) takes it away.
const liveEl = viewportEl.appendChild(document.createElement('div'));
liveEl.className = 'visually-hidden';
liveEl.setAttribute('role', 'status');
liveEl.setAttribute('aria-live', 'polite');
liveEl.setAttribute('aria-atomic', 'true');

// A box of the page's own, hidden from the eye and from screen readers.
function hiddenBox(className) {
  const el = document.body.appendChild(document.createElement('div'));
  el.className = className;
  el.setAttribute('aria-hidden', 'true');
  return el;
}

const nodes = new Map(); // object id -> { el, cap, data }
// The screen's record: its name and scale (its camera always looks at the
// design's centre: the game never moves it).
let sceneInfo = { s: '', ppu: 1 };
// The stage covers the screen: the design centred, `ex`, `ey` px more each side.
let layout = { ex: 0, ey: 0 }; // and where it is: see `fit`, always first
// What the page tells the game and the rest of the host: set by `connect`.
let game = null;
export function connect(g) { game = g; }
export const sceneName = () => sceneInfo.s;
export const element = (name) => world.querySelector(`[data-object="${CSS.escape(name)}"]`);

// Colours come as "#rrggbbaa".
const isWhite = (c) => c === '#ffffffff';

// An object's classes: its kind and its styles.
const classesOf = (o) => 'obj k' + o.k + (o.cl ? ' ' + o.cl : '') + (o.ly ? ' vlayout' : '');
const emojiPx = (w, h) => Math.min(w, h) * 0.78; // emoji run wider than high

function makeNode(o) {
  let el;
  if (o.k === KIND.BUTTON) {
    el = document.createElement('button');
    el.type = 'button';
    el.addEventListener('click', (e) => { e.stopPropagation(); game.click(o.i); });
  } else if (o.k === KIND.INPUT) {
    el = document.createElement('input'); // a text field
    el.autocomplete = 'off';
    el.enterKeyHint = 'done';
    el.addEventListener('input', () => game.type(o.i, el.value));
    // A one-line field runs pasted lines together; one without a length
    // (a list's, where each line is an entry) hands them to the game whole.
    el.addEventListener('paste', (e) => {
      const text = e.clipboardData?.getData('text/plain') ?? '';
      if (el.maxLength > 0 || !/[\r\n]/.test(text)) return;
      e.preventDefault();
      const at = el.selectionStart ?? el.value.length, to = el.selectionEnd ?? at;
      game.type(o.i, el.value.slice(0, at) + text.replace(/\r\n?/g, '\n') + el.value.slice(to));
    });
    el.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Enter') { e.preventDefault(); game.click(o.i, true); } // typed: drawn at once
    });
  } else {
    el = document.createElement('div');
    // A focused list keeps the keys it scrolls by (a game's own keys, Que
    // soy's arrows say, stay out of it), as a field keeps what is typed.
    if (o.k === KIND.SCROLL) for (const type of ['keydown', 'keyup'])
      el.addEventListener(type, (e) => { if (e.target === el && SCROLL_KEYS.has(e.key)) e.stopPropagation(); });
  }
  const node = { el, cap: null, data: {} }; // its classes: see applyNode
  if (o.k === KIND.TEXT || o.k === KIND.BUTTON || o.k === KIND.SPRITE) {
    node.cap = document.createElement('span');
    node.cap.className = 'cap';
    el.appendChild(node.cap);
  }
  return node;
}

// Writes a style property only when it changes, so that moving one object
// (the wheel, every frame) costs the browser no more than that.
function setStyle(node, prop, value) {
  if (node.style[prop] === value) return;
  node.style[prop] = value;
  node.el.style[prop] = value;
  return true;
}

// Only what changed since an object was last drawn is worked out and written:
// all of it the first time, when the screen is fitted anew (`force`) and when
// its parent has changed its size, styles or name since (a parent counts
// those changes); a field always, as what is typed changes it too.
function applyNode(node, o, force) {
  const el = node.el, d = node.data, ppu = sceneInfo.ppu;
  const parent = o.p ? nodes.get(o.p) : null;
  const all = force || !node.style || node.pv !== parent?.v || o.k === KIND.INPUT;
  const sized = all || d.w !== o.w || d.h !== o.h || d.ly !== o.ly || d.gap !== o.gap;
  const styled = all || d.cl !== o.cl || d.k !== o.k || d.ly !== o.ly, named = all || d.l !== o.l || d.n !== o.n;
  const movedX = sized || d.x !== o.x, movedY = sized || d.y !== o.y, texted = all || d.t !== o.t || d.f !== o.f;
  const turned = all || d.r !== o.r || d.sx !== o.sx || d.sy !== o.sy, shows = all || d.a !== o.a;
  const pictured = sized || d.sp !== o.sp || d.c !== o.c;
  if (sized || styled || named) node.v = (node.v | 0) + 1;
  node.pv = parent?.v;
  node.style ||= {};
  Object.assign(d, o);
  if (named) el.dataset.object = o.n;
  const w = o.w * ppu, h = o.h * ppu;
  if (parent && parent.data.ly) {
    if (sized) {
      setStyle(node, 'position', 'relative');
      setStyle(node, 'left', ''); setStyle(node, 'top', '');
      setStyle(node, 'width', w + 'px');
      setStyle(node, 'minHeight', h + 'px');
      setStyle(node, 'height', '');
    }
  } else if (movedX || movedY) {
    const pw = parent ? parent.data.w * ppu : W, ph = parent ? parent.data.h * ppu : H;
    // What is as big as the screen covers all of it; inside, the design stays centred.
    const within = !parent || parent.full, { ex, ey } = layout;
    node.full = within && Math.abs(w - W) < 0.5 && Math.abs(h - H) < 0.5;
    const g = node.full ? 1 : 0, k = within ? 1 : 0;
    if (movedX) setStyle(node, 'left', ((k - g) * ex + pw / 2 + o.x * ppu - w / 2) + 'px');
    if (movedY) setStyle(node, 'top', ((k - g) * ey + ph / 2 - o.y * ppu - h / 2) + 'px');
    if (sized) {
      setStyle(node, 'width', w + 2 * g * ex + 'px');
      setStyle(node, o.ly ? 'minHeight' : 'height', h + 2 * g * ey + 'px');
    }
  }
  if (turned) setStyle(node, 'transform', (o.r ? `rotate(${-o.r}deg) ` : '') + (o.sx !== 1 || o.sy !== 1 ? `scale(${o.sx}, ${o.sy})` : ''));
  const cls = styled && classesOf(o);
  if (cls && el.className !== cls) {
    el.className = cls;
    shownChanged = true;
    node.dialog = /\bdialog\b/.test(cls);
    if (o.k === KIND.TEXT && /\bannounce\b/.test(cls)) announcing.add(node); else announcing.delete(node);
  }
  if (shows || styled) {
    if (setStyle(node, 'display', o.a ? (o.ly ? 'flex' : '') : 'none')) shownChanged = true;
    // A toggle is pressed while its tick shows.
    if (/\btick\b/.test(o.cl)) parent?.el.setAttribute('aria-pressed', !!o.a);
  }
  if (o.ly && sized) setStyle(node, 'gap', (o.gap || 0) / 3 + 'px');
  if (node.f !== o.f) { node.f = o.f; el.style.fontSize = o.f / 3 + 'px'; node.fit = ''; }

  if ((o.k === KIND.TEXT || o.k === KIND.BUTTON) && texted) {
    if (node.cap.textContent !== o.t) node.cap.textContent = o.t ?? '';
  }
  if ((texted || sized || styled) && /\bfit\b/.test(o.cl)) fitting.add(node);
  if (o.k === KIND.INPUT) {
    if (el.value !== o.t) el.value = o.t ?? '';
    if (o.ph) el.placeholder = o.ph;
    if (o.ml) el.maxLength = o.ml;
  }
  if ((o.k === KIND.SPRITE || o.k === KIND.IMAGE) && pictured) drawPicture(node, o, w, h);
  if (o.k === KIND.SCROLL) {
    scrolling.add(node);
    if (o.sc === 1 && d._sc !== o.sc) el.scrollTop = 0;
  }
  d._sc = o.sc;
  if (!(styled || named)) return;

  // A panel styled "listing" is read as a list, its named panels as its
  // items: each item says it all in its name, what it holds is for the eye.
  const item = o.k === KIND.PANEL && /\blisting\b/.test(parent?.data.cl);
  if (parent?.item) el.setAttribute('aria-hidden', 'true');
  if (o.l) {
    if ((node.item = item)) for (const c of el.children) c.setAttribute('aria-hidden', 'true');
    if (el.getAttribute('aria-label') !== o.l) el.setAttribute('aria-label', o.l);
    if (o.k === KIND.PANEL) el.setAttribute('role', /\blisting\b/.test(o.cl) ? 'list' : item ? 'listitem' : 'group');
    else if (o.k === KIND.SCROLL) el.setAttribute('role', 'region');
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
  host.textContent = '';
  host.style.color = ''; host.style.textShadow = '';
  if (key.startsWith('emoji:')) {
    host.textContent = key.slice(6);
    host.style.fontSize = emojiPx(w, h) + 'px';
    if (!isWhite(o.c)) { host.style.color = 'transparent'; host.style.textShadow = `0 0 0 ${o.c}`; }
    return;
  }
  if (key === 'rect') { el.style.background = o.c; return; }
  const [group, name] = key.split(':');
  if (group === 'gif') return host.replaceChildren(papa.clipFrame(key)); // ready drawings, swapped
  const svg = group === 'icon' ? art.ICONS[name] : group === 'papa' ? art.PAPA[name] : null;
  if (svg) host.replaceChildren(drawing(key, svg, group === 'icon' && !isWhite(o.c) ? o.c : ''));
}

// Our own static drawings (never player text), parsed once each and copied
// for every use. A tinted icon is its silhouette in one colour: every fill
// and stroke it paints, painted in that colour.
// A screen keeps the drawings it shows; those it no longer shows go when the
// next screen is up, and those parsed ahead stay until they have been shown.
const drawings = new Map(), shown = new Set();
function drawing(key, svg, tint, use = true) {
  const id = tint ? key + tint : key;
  if (use) shown.add(id);
  let t = drawings.get(id);
  if (!t) {
    if (tint) svg = svg.replace(/(fill|stroke)="(?!none")[^"]*"/g, `$1="${tint}"`).replace('<svg ', `<svg fill="${tint}" `);
    t = document.createElement('template');
    t.innerHTML = svg;
    drawings.set(id, t);
  }
  t.used ||= use;
  return use ? t.content.cloneNode(true) : null;
}
function keepShownDrawings() {
  for (const [id, t] of drawings) if (t.used && !shown.has(id)) drawings.delete(id);
}

// Every game's drawings, each parsed by one job, to run ahead of need.
export function drawingJobs() {
  return [...Object.entries(art.PAPA).map(([k, v]) => ['papa:' + k, v]),
    ...Object.entries(art.ICONS).map(([k, v]) => ['icon:' + k, v])].map((d) => () => drawing(...d, '', false));
}

// The browser readies a font at a size and weight the first time it lays
// text out in it: a millisecond or two each on a slow phone, a dozen or more
// per screen. Each text style of a screen (an object's kind, styles and size
// inside its parent's styles; an emoji's size) is laid out once ahead, by one
// job each, in a hidden box.
const typeset = new Set();
let typeBox = null;
export function typeJobs(json) {
  const r = JSON.parse(json), jobs = [], byId = new Map(r.o.map((o) => [o.i, o]));
  for (const o of r.o) {
    const emoji = !!o.sp?.startsWith('emoji:');
    if (!emoji && !((o.k === KIND.TEXT || o.k === KIND.BUTTON) && o.t)) continue;
    const size = emoji ? emojiPx(o.w * r.ppu, o.h * r.ppu) : o.f / 3, text = emoji ? o.sp.slice(6) : o.t;
    const parent = byId.get(o.p);
    const key = [parent ? classesOf(parent) : '', classesOf(o), size, /[^\u0000-\u024f]/u.test(text)].join('|'); // other scripts, emoji: fonts of their own
    if (typeset.has(key)) continue;
    typeset.add(key);
    jobs.push(() => {
      typeBox ||= hiddenBox('typeset'); // nothing there is seen, read or focused
      // As drawn (see applyNode, drawPicture), inside its parent as drawn; never attached to the game.
      const outer = parent ? makeNode(parent).el : document.createElement('div'), node = makeNode(o);
      const host = node.cap || node.el;
      outer.className = parent ? classesOf(parent) : 'obj';
      node.el.className = classesOf(o);
      (emoji ? host : node.el).style.fontSize = size + 'px';
      host.textContent = text.slice(0, 80);
      typeBox.appendChild(outer).appendChild(node.el);
      host.offsetWidth; // laid out now: the browser keeps the font ready
      outer.remove();
    });
  }
  return jobs;
}

// Text styled "fit" shrinks to its box when its text (any digits alike), size
// or box changes; hidden, it waits until it shows.
const fitting = new Set();
function fitTexts(until = Infinity) {
  for (const node of fitting) {
    if (performance.now() > until) return false; // the rest in the next frame
    const { el, cap } = node;
    if (!el.isConnected) fitting.delete(node);
    if (!cap || !shownInTree(node)) continue;
    fitting.delete(node);
    const sig = cap.textContent.replace(/\d/g, 0) + node.f + el.style.width + el.style.height;
    if (node.fit === sig) continue;
    node.fit = sig;
    const cs = getComputedStyle(el), px = parseFloat;
    const w = el.clientWidth - px(cs.paddingLeft) - px(cs.paddingRight), h = el.clientHeight - px(cs.paddingTop) - px(cs.paddingBottom);
    // The largest size that fits: the full size, else whole pixels from 7 up.
    // Text grows with its size, in both directions once it wraps, so the full
    // size's measure says where it fits; that size, and the next up or down
    // until the edge is found, make sure of it (two measures, mostly).
    let cw, ch;
    const fits = (size) => {
      el.style.fontSize = size + 'px';
      cw = cap.offsetWidth;
      ch = cap.offsetHeight;
      return cw <= w + 0.5 && ch <= h + 0.5;
    };
    const full = node.f / 3;
    if (fits(full) || full <= 7) continue;
    const hi = Math.ceil(full) - 1;
    let lo = Math.max(7, Math.min(hi, Math.floor(full * Math.min(w / cw, Math.sqrt((w * h) / (cw * ch)))) || 7));
    if (fits(lo)) while (lo < hi && fits(lo + 1)) lo++;
    else while (lo > 7 && !fits(--lo));
    el.style.fontSize = lo + 'px';
  }
  return true;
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
  for (let d = node.data; d; d = d.p ? nodes.get(d.p)?.data : null) if (!d.a) return false;
  return true;
}
function updateModal() {
  if (!closedEl.hidden) return;
  let open = null;
  for (const node of nodes.values()) if (node.dialog && shownInTree(node)) open = node.el;
  setModal(open);
}

// Text styled "announce" is said when it shows and each time its text changes
// while it shows: the region is emptied at once and written a moment later, so
// that the same text again (the same forfeit twice) is said again. Only what
// is on show counts: a screen laid out hidden says nothing until it shows.
const announcing = new Set();
let saying = [], sayTimer = 0;
function say(text) {
  saying.push(text);
  liveEl.textContent = '';
  clearTimeout(sayTimer);
  sayTimer = setTimeout(() => { liveEl.textContent = saying.join('\n'); saying = []; }, 100);
}
function announceTexts() {
  for (const node of announcing) {
    const text = shownInTree(node) ? node.data.t ?? '' : null;
    if (text === node.said) continue;
    node.said = text;
    if (text) say(text);
  }
}

// A list that scrolls and holds nothing to focus takes the focus itself, so
// that a keyboard or a switch can scroll it. Checked, as the open dialog is,
// when something shows, hides or changes its styles.
const scrolling = new Set();
let shownChanged = false;
const shownUpTo = (el, top) => {
  for (; el && el !== top; el = el.parentElement) if (el.style.display === 'none') return false;
  return true;
};
function focusScrollers() {
  for (const { el } of scrolling) {
    const inside = [...el.querySelectorAll('button, input')].some((b) => shownUpTo(b, el));
    if (inside && el.hasAttribute('tabindex')) el.removeAttribute('tabindex');
    else if (!inside && !el.hasAttribute('tabindex')) el.tabIndex = 0;
  }
}

// A new screen is built beside the one on show, hidden, a slice of its
// objects per frame, until it is whole; then it takes the old one's place.
// A slice takes what the frame has left of its display slot, from the frame's
// start, less what the browser's own style, layout and paint took after the
// last slice (a message posted then arrives once they are done); objects are
// added while one more fits, at what one cost last time, laid out included.
// The frame that shows it only paints. On a fast phone it is built within
// its first frame, as before.
const SLOT_MS = 16.7;
let opening = null; // { r, box, queue: [records in tree order], at, byId }
let perObject = 0.2, paintMs = 3, sliced = 0;
const painted = new MessageChannel();
painted.port1.onmessage = () => { paintMs = Math.min(8, performance.now() - sliced); };

function beginOpening(r) {
  if (game.stats) game.stats.changes.push(game.stats.work.length);
  opening?.box.remove();
  nodes.clear();
  fitting.clear();
  announcing.clear();
  scrolling.clear();
  clearTimeout(sayTimer); // what the old screen had still to say
  saying = [];
  sceneInfo = r;
  const box = document.createElement('div');
  box.className = 'world opening';
  world.after(box);
  world.inert = true; // the old screen is gone for the game: nothing there answers
  // Out of the splash the page's own splash still covers all; the stage
  // answers again now, so that the frame the screen shows in restyles none of it.
  if (r.s !== 'Splash' && viewportEl.classList.contains('booting')) stage.inert = false;
  shown.clear();
  opening = { r, box, queue: r.o, at: 0, byId: new Map(r.o.map((o) => [o.i, o])) };
}

// Makes, places and lays out objects until the frame has no room for more.
function continueOpening(start) {
  const o = opening, { queue } = o, until = start + SLOT_MS - paintMs - 1, t = performance.now(), from = o.at;
  const laidOut = () => {
    o.height = o.box.offsetHeight; // its layout, now, inside the slice
    perObject = (performance.now() - t) / (o.at - from);
  };
  while (o.at < queue.length && (o.at === from || performance.now() + perObject < until)) {
    const rec = queue[o.at++];
    o.byId.delete(rec.i);
    addNode(rec, o.box);
    if (o.at - from === 4) laidOut(); // the first few tell what one costs now
  }
  if (o.at > from) laidOut();
  const done = o.at === queue.length && fitTexts(until); // fitted text is sized in the slices too, still hidden
  sliced = performance.now();
  painted.port2.postMessage(0);
  return done;
}

function addNode(rec, top) {
  const node = makeNode(rec);
  node.data = { ...rec };
  nodes.set(rec.i, node);
  (rec.p ? nodes.get(rec.p)?.el : top)?.appendChild(node.el);
  applyNode(node, rec);
}

function finishOpening() {
  const { r, box } = opening;
  opening = null;
  fitTexts(); // what changed since; laid out, still hidden: no size jumps on show
  keepShownDrawings();
  world.remove();
  box.id = 'world';
  box.className = 'world';
  world = box;
  stage.dataset.scene = r.s;
  shownChanged = true;
  document.body.style.background = r.bg;
  stage.style.background = r.bg;
  if (r.s !== 'Splash') endBoot();
  for (const h of game.hooks) h.onScene?.(r.s);
}

// A frame from the game, as its text or read already; `start`: when the
// frame began (what came before in it, the game's own part too, counts).
export function render(json, start = performance.now()) {
  const r = typeof json === 'string' ? JSON.parse(json) : json;
  if (r.full) beginOpening(r);
  else {
    for (const o of r.o) {
      const queued = opening?.byId.get(o.i);
      if (queued) { Object.assign(queued, o); continue; } // not made yet: made as it is now
      const node = nodes.get(o.i);
      if (node) applyNode(node, o);
      else if (opening) { opening.queue.push(o); opening.byId.set(o.i, o); } // a row cloned while the screen opens
      else addNode(o, world); // made during the frame (a cloned row)
    }
  }
  if (opening && continueOpening(start)) finishOpening();
  if (!opening) {
    fitTexts();
    if (shownChanged) {
      shownChanged = false;
      updateModal();
      if (scrolling.size) focusScrollers();
    }
    announceTexts();
  }
  drawAds(r);
  for (const [name, text, num] of r.ev) game.event(name, text, num);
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
  for (const h of game.hooks) h.onPause?.(covering);
}
let adReturnFocus = null;

// The page's own splash gives way to the game's screens.
function endBoot() {
  if (!viewportEl.classList.contains('booting')) return;
  document.getElementById('boot').remove();
  viewportEl.classList.remove('booting');
  stage.inert = false;
}

function showClosed() {
  endBoot();
  game.closed();
  closedEl.hidden = false;
  setModal(closedEl);
  if (matchMedia('(display-mode: standalone)').matches) window.close();
}

// ---- Layout: fit the design to the screen, fixed to the device ------------

// How far the browser has turned the page (90: to the left), as it is drawn:
// a computer's screen is upright.
export function screenAngle() {
  const coarse = matchMedia('(pointer: coarse)').matches;
  if (!coarse) return 0;
  const a = screen.orientation?.angle ?? window.orientation ?? 0;
  return ((a % 360) + 360) % 360;
}

// The safe area's insets (a notch, rounded corners, the home bar), as the
// browser gives them to the page, read from a box padded by them.
let insetBox = null;
function insets() {
  insetBox ||= hiddenBox('insets');
  const cs = getComputedStyle(insetBox), px = (v) => parseFloat(v) || 0;
  return { t: px(cs.paddingTop), r: px(cs.paddingRight), b: px(cs.paddingBottom), l: px(cs.paddingLeft) };
}

// The design fits the safe area and is centred in it; the stage around it
// covers the whole screen, so that backdrops reach every edge.
export function fit() {
  const vw = window.innerWidth, vh = window.innerHeight, { t, r, b, l } = insets();
  const angle = screenAngle();
  const sideways = angle === 90 || angle === 270;
  const safeW = Math.max(1, vw - l - r), safeH = Math.max(1, vh - t - b);
  const aw = sideways ? safeH : safeW, ah = sideways ? safeW : safeH;
  const scale = Math.min(aw / W, ah / H);
  const cx = l + safeW / 2, cy = t + safeH / 2;
  const hx = 2 * Math.max(cx, vw - cx), hy = 2 * Math.max(cy, vh - cy); // the screen, around that centre
  // A quarter more room at most (past that, a computer's window shows page colour).
  const sw = Math.min(Math.ceil((sideways ? hy : hx) / scale), W * 1.25), sh = Math.min(Math.ceil((sideways ? hx : hy) / scale), H * 1.25);
  const moved = sw !== W + 2 * layout.ex || sh !== H + 2 * layout.ey;
  layout = { scale, angle, cx, cy, ex: (sw - W) / 2, ey: (sh - H) / 2 };
  stage.style.width = sw + 'px';
  stage.style.height = sh + 'px';
  stage.style.left = cx + 'px';
  stage.style.top = cy + 'px';
  stage.style.transform = `translate(-50%, -50%) rotate(${-angle}deg) scale(${scale})`;
  // Where the design's corner is on the stage, for the page's own layers (the menu's extras).
  stage.style.setProperty('--ex', layout.ex + 'px');
  stage.style.setProperty('--ey', layout.ey + 'px');
  if (moved) {
    for (const node of nodes.values()) applyNode(node, node.data, true);
    fitTexts();
  }
}

// Page point -> design pixels of the stage.
export function toDesign(px, py) {
  const a = (layout.angle * Math.PI) / 180;
  const dx = px - layout.cx, dy = py - layout.cy;
  const rx = dx * Math.cos(a) - dy * Math.sin(a), ry = dx * Math.sin(a) + dy * Math.cos(a);
  return [W / 2 + rx / layout.scale, H / 2 + ry / layout.scale];
}

export function centerOf(el) {
  const b = el.getBoundingClientRect();
  return toDesign(b.left + b.width / 2, b.top + b.height / 2);
}

// A new game after the closed screen.
export function reopen() {
  closedEl.hidden = true;
  setModal(null);
}
