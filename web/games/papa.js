// La papa's explosion clips, ready before the bang. Drawing an SVG picture
// costs the page a task of its own (the picture is a small document), too long
// for one frame on a slow phone; so while La papa is up, every frame of every
// clip is drawn one at a time when the page is idle, the first frames of each
// clip first, and kept decoded. The clip then only swaps ready pictures.
// They all go when La papa is left.
import * as art from '../art.js';

const ready = new Map(); // 'gif:clip:frame' -> its <img>
let todo = [], waiting = 0, on = false;

function make(key) {
  const [, clip, frame] = key.split(':');
  const img = new Image();
  img.alt = '';
  img.src = art.svgDataUrl(art.explosionFrame(+clip, +frame));
  ready.set(key, img);
  return img;
}

// The picture for a clip frame: ready, or drawn now. The frames of the clip
// that plays come next.
export function clipFrame(key) {
  const img = ready.get(key) || make(key);
  const clip = key.split(':')[1];
  if (todo.length && todo[0].split(':')[1] !== clip) {
    const mine = (k) => k.split(':')[1] === clip;
    todo = todo.filter(mine).concat(todo.filter((k) => !mine(k)));
  }
  return img;
}

const idle = window.requestIdleCallback
  ? (f) => requestIdleCallback(f, { timeout: 400 })
  : (f) => setTimeout(() => f({ timeRemaining: () => 50, didTimeout: true }), 40);

// One picture a slice, when the frame has time left for it.
function slice(deadline) {
  waiting = 0;
  if (!on) return;
  while (todo.length && ready.has(todo[0])) todo.shift();
  if (!todo.length) return;
  if (deadline.timeRemaining() < 6 && !deadline.didTimeout) return later();
  const img = make(todo.shift());
  img.decode().catch(() => {}).then(later);
}
function later() { if (on && !waiting && todo.length) waiting = idle(slice) || 1; }

function start() {
  on = true;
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
