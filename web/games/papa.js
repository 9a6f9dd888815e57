// La papa's explosion clips, ready before the bang. An SVG picture is a
// document of its own (15-30 ms of a slow phone per frame); parsed into the
// page a frame costs a few ms. So while La papa is up every frame of every
// clip is parsed, one per idle slice, first frames first, and kept: the clip
// only swaps ready drawings. They go when La papa is left.
import * as art from '../art.js';
import { whenIdle } from '../idle.js';

const ready = new Map(); // 'gif:clip:frame' -> its <svg>
const parser = document.createElement('div');
let todo = [], waiting = 0, on = false, since = 0;

function make(key) {
  const [, clip, frame] = key.split(':');
  parser.innerHTML = art.explosionFrame(+clip, +frame); // our own drawings
  const svg = parser.firstElementChild; // it leaves the parser when shown or when the next is parsed
  svg.setAttribute('aria-hidden', 'true'); // the clip's object names it
  ready.set(key, svg);
  return svg;
}

// A frame's drawing, ready or made now; the rest of its clip comes next.
export function clipFrame(key) {
  const svg = ready.get(key) || make(key), clip = key.split(':')[1];
  if (todo.length && todo[0].split(':')[1] !== clip) {
    const mine = (k) => k.split(':')[1] === clip;
    todo = todo.filter(mine).concat(todo.filter((k) => !mine(k)));
  }
  return svg;
}

const idle = (f) => whenIdle(f, 400);

// A frame a slice, when the page has time for it (or has had none for a while).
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
  host.addHooks({ onScene: (s) => (s === 'La papa' ? on || start() : on && stop()) });
}
