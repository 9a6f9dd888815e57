// La papa's explosion clips, ready before the bang. A clip frame drawn as a
// picture costs the page a task of its own (every SVG picture is a small
// document: 15-30 ms on a slow phone), too long for one frame; drawn into the
// page it costs its markup's parsing, then its few shapes. So while La papa
// is up, every frame of every clip is parsed a frame at a time when the page
// is idle, the first frames of each clip first, and kept; the clip then only
// swaps ready drawings. They all go when La papa is left.
import * as art from '../art.js';

const ready = new Map(); // 'gif:clip:frame' -> its <svg>
let todo = [], waiting = 0, on = false, since = 0;
const parser = document.createElement('div');

function make(key) {
  const [, clip, frame] = key.split(':');
  parser.innerHTML = art.explosionFrame(+clip, +frame); // our own drawings, never player text
  const svg = parser.firstElementChild;
  svg.remove();
  svg.setAttribute('aria-hidden', 'true'); // the clip is named by its object
  ready.set(key, svg);
  return svg;
}

// The drawing of a clip frame: ready, or made now. The frames of the clip
// that plays come next.
export function clipFrame(key) {
  const svg = ready.get(key) || make(key);
  const clip = key.split(':')[1];
  if (todo.length && todo[0].split(':')[1] !== clip) {
    const mine = (k) => k.split(':')[1] === clip;
    todo = todo.filter(mine).concat(todo.filter((k) => !mine(k)));
  }
  return svg;
}

const idle = window.requestIdleCallback
  ? (f) => requestIdleCallback(f, { timeout: 400 })
  : (f) => setTimeout(() => f({ timeRemaining: () => 50, didTimeout: true }), 40);

// A frame a slice, when the page has time left for it (or has had none for a while).
function slice(deadline) {
  waiting = 0;
  if (!on) return;
  while (todo.length && ready.has(todo[0])) todo.shift();
  if (!todo.length) return;
  if (deadline.timeRemaining() < 4 && !deadline.didTimeout && performance.now() - since < 400) return later();
  make(todo.shift());
  since = performance.now();
  later();
}
function later() { if (on && !waiting && todo.length) waiting = idle(slice) || 1; }

function start() {
  on = true;
  since = performance.now();
  todo = [];
  for (let f = 0; f < art.CLIP_FRAMES; f++)
    for (let c = 0; c < art.CLIP_NAMES.length; c++) todo.push(`gif:${c}:${f}`);
  later();
}

function stop() {
  on = false;
  todo = [];
  ready.clear();
}

export function install(host) {
  host.addHooks({ onScene: (s) => (s === 'La papa' ? (on || start()) : on && stop()) });
}
