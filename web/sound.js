// The game's sounds, synthesized with Web Audio (no sound files). The game
// says when (host event "sound": a voice's name and a number that tunes it);
// this says how. Audio starts on the first tap; switched off, none is made.
import { whenIdle } from './idle.js';

let on = false, ctx = null, paused = false, warned = false, stats = null;
let out = null;     // where voices go; a new one hushes all that is pending
let fuse = null;    // La papa's fuse: its crackle and beats, cut at the bang
let fuseOn = false; // it burns (and is heard again after a hush)
let asked = -1e9;   // when the audio was last asked to start
const next = {};    // voice -> audio time it may start again: a burst is spread out

// ---- Building blocks: context, destination, start time ----------------------

// The looped noises, sample by sample. The page's context fills them a piece
// at a time once the audio starts (`fillSoon`); a voice needing one sooner
// finishes it at once.
const NOISE = { key: 'qpNoise', seconds: 1, sample: () => Math.random() * 2 - 1 };
const CRACKLE = { // the fuse: a hiss with sparks
  key: 'qpFuse', seconds: 2,
  sample(st) {
    if (Math.random() < 0.0012) st.spark = 0.3 + Math.random() * 0.5;
    const v = (Math.random() * 2 - 1) * (0.05 + st.spark);
    st.spark *= 0.93;
    return v;
  },
};

// Fills `kind` on A up to sample `upTo`; full, it becomes a buffer.
function fill(A, kind, upTo = Infinity) {
  if (A[kind.key]) return;
  const f = (A[kind.key + 'Fill'] ||= { x: new Float32Array(A.sampleRate * kind.seconds), at: 0, st: { spark: 0 } });
  const { x, st } = f, end = Math.min(x.length, upTo);
  let i = f.at;
  for (; i < end; i++) x[i] = kind.sample(st);
  f.at = i;
  if (i < x.length) return;
  const b = A.createBuffer(1, x.length, A.sampleRate);
  b.getChannelData(0).set(x);
  A[kind.key] = b;
  A[kind.key + 'Fill'] = null;
}
function buffer(A, kind) {
  fill(A, kind);
  return A[kind.key];
}
const noise = (A) => buffer(A, NOISE);

// Up to v in a seconds, down to -60 dB and off at len.
function env(A, d, t, v, len, a = 0.004) {
  const g = A.createGain(), p = g.gain;
  p.setValueAtTime(0, t);
  p.linearRampToValueAtTime(v, t + a);
  p.exponentialRampToValueAtTime(v / 1e3, t + len);
  p.setValueAtTime(0, t + len);
  g.connect(d);
  return g;
}

function osc(A, d, t, type, f, g, len) {
  const o = A.createOscillator();
  o.type = type;
  o.frequency.setValueAtTime(f, t);
  if (g !== f) o.frequency.exponentialRampToValueAtTime(g, t + len);
  o.connect(d);
  o.start(t);
  o.stop(t + len + 0.01);
}

const tone = (A, d, t, type, f, g, len, v, a) => osc(A, env(A, d, t, v, len, a), t, type, f, g, len);

// Noise through a filter whose frequency glides from f to g.
function hiss(A, d, t, len, v, type, f, g = f, q = 1, a) {
  const s = A.createBufferSource(), b = A.createBiquadFilter();
  s.buffer = noise(A);
  s.loop = true;
  b.type = type;
  b.Q.value = q;
  b.frequency.setValueAtTime(f, t);
  if (g !== f) b.frequency.exponentialRampToValueAtTime(g, t + len);
  s.connect(b).connect(env(A, d, t, v, len, a));
  s.start(t, Math.random() * 0.5);
  s.stop(t + len + 0.01);
}

const notes = (A, d, t, type, list, v) => list.forEach(([at, f, len]) => tone(A, d, t + at, type, f, f, len, v, 0.01));

// ---- The voices: (context, destination, start time, the game's number) ------

// The tap's tick (a triangle chirp, 2400 to 1600 Hz in 30 ms), drawn sample by
// sample once per context: the first tap starts the audio, and an
// oscillator's first wave of a kind would cost that tap 5-20 ms on a slow phone.
function tickBuffer(A) {
  if (A.qpTick) return A.qpTick;
  const rate = A.sampleRate, len = 0.03, a = 0.004, n = Math.ceil(rate * len);
  const b = A.createBuffer(1, n, rate), x = b.getChannelData(0);
  for (let i = 0, ph = 0.25; i < n; i++) {
    const t = i / rate;
    ph = (ph + (2400 * (2 / 3) ** (t / len)) / rate) % 1;
    x[i] = 0.12 * (t < a ? t / a : 1e-3 ** ((t - a) / (len - a))) * (1 - 4 * Math.abs(ph - 0.5));
  }
  return (A.qpTick = b);
}

const V = {
  tick(A, d, t) {
    const s = A.createBufferSource();
    s.buffer = tickBuffer(A);
    s.connect(d);
    s.start(t);
  },
  swish: (A, d, t) => hiss(A, d, t, 0.24, 0.5, 'bandpass', 500, 3800, 1.2, 0.09),
  fuse(A, d, t) { // a hiss with sparks, looped until the bang
    const s = A.createBufferSource(), b = A.createBiquadFilter(), g = A.createGain();
    s.buffer = buffer(A, CRACKLE);
    s.loop = true;
    b.type = 'highpass';
    b.frequency.value = 1500;
    g.gain.value = 0.45;
    s.connect(b).connect(g).connect(d);
    s.start(t);
    return s;
  },
  tic: (A, d, t) => tone(A, d, t, 'triangle', 1700, 1100, 0.05, 0.35),
  tac: (A, d, t) => tone(A, d, t, 'triangle', 1150, 750, 0.06, 0.35),
  boom(A, d, t, n) { // noise through a falling low-pass and a thump, as long as the clip (n ms)
    const len = (n || 1000) / 1000;
    hiss(A, d, t, len, 0.45, 'lowpass', 3500, 60, 0.7);
    tone(A, d, t, 'sine', 110, 30, Math.min(len, 0.9), 0.4);
  },
  countdown(A, d, t, n) {
    const f = n ? 880 : 1320;
    tone(A, d, t, 'square', f, f, n ? 0.15 : 0.45, 0.1);
  },
  go: (A, d, t) => V.countdown(A, d, t, 0),
  ready: (A, d, t) => tone(A, d, t, 'sine', 330, 990, 0.35, 0.3, 0.05),
  start: (A, d, t) => tone(A, d, t, 'square', 1320, 1320, 0.16, 0.1),
  pop(A, d, t, n) { // each pad its note, by its place
    const f = 330 * 2 ** ((Math.min(Math.max(n, 1), 6) - 1) / 5);
    tone(A, d, t, 'sine', f * 2, f, 0.09, 0.4);
  },
  fanfare: (A, d, t) => notes(A, d, t, 'triangle', [[0, 523, 0.14], [0.12, 659, 0.14], [0.24, 784, 0.14], [0.36, 1047, 0.5]], 0.3),
  // brighter the faster the wheel turns (n: degrees a second)
  peg: (A, d, t, n) => hiss(A, d, t, 0.025, 0.5 + Math.min(n, 400) / 800, 'bandpass', 1800 + Math.min(n, 400) * 4, 1200, 2),
  tada: (A, d, t) => notes(A, d, t, 'triangle', [[0, 784, 0.12], [0.1, 1047, 0.6], [0.1, 1319, 0.6]], 0.2),
  chime: (A, d, t) => notes(A, d, t, 'sine', [[0, 1319, 0.3], [0.09, 1976, 0.5]], 0.3),
  buzz: (A, d, t) => tone(A, d, t, 'sawtooth', 110, 100, 0.4, 0.2),
  clock: (A, d, t) => tone(A, d, t, 'sine', 1000, 800, 0.04, 0.2),
  horn(A, d, t) {
    const f = A.createBiquadFilter();
    f.type = 'lowpass';
    f.frequency.value = 1400;
    f.connect(env(A, d, t, 0.18, 1, 0.03));
    for (const h of [220, 222.5, 330]) osc(A, f, t, 'sawtooth', h, h, 1);
  },
};

// One voice on any context (the page's, or an offline one).
export function voice(A, d, name, n = 0, t = A.currentTime) {
  return V[name]?.(A, d, t, n);
}
export const voices = Object.keys(V);

// ---- The page's audio ---------------------------------------------------------

function stopFuse() {
  try { fuse?.src.stop(); } catch {}
  fuse?.disconnect();
  fuse = null;
}

function hush() {
  stopFuse();
  out?.disconnect();
  out = null;
}

function audible() {
  if (out || !begun || !ctx || paused || document.hidden) return;
  out = ctx.createGain();
  out.connect(ctx.destination);
  if (fuseOn) startFuse();
}

function startFuse() {
  stopFuse();
  fuse = ctx.createGain();
  fuse.connect(out);
  fuse.src = V.fuse(ctx, fuse, ctx.currentTime);
}

const TAPS = ['pointerdown', 'touchend', 'click', 'keydown'];
const idle = (f) => whenIdle(f, 500);

// Each kind of oscillator wave is worked out once a context (5-20 ms on a slow
// phone), when idle; the tap's tick needs none.
function waves(A) {
  for (const type of ['triangle', 'sine', 'square', 'sawtooth']) idle(() => { if (A === ctx) A.createOscillator().type = type; });
}

// Once the audio has started, its noises are filled a piece at a time.
function fillSoon(A) {
  const kind = [NOISE, CRACKLE].find((k) => !A[k.key]);
  if (kind && A === ctx) idle(() => { fill(A, kind, (A[kind.key + 'Fill']?.at || 0) + 4096); fillSoon(A); });
}

// Making a browser's first audio context waits on its audio output, 40-90 ms
// on any phone: too long for a tap. So with the sound on it is made ahead,
// when the page is idle after it starts, and held suspended (nothing is
// heard before a tap); the tap only resumes it. Switched off, none is made.
let begun = false; // a tap has started the audio
function make() {
  try {
    if (navigator.audioSession) navigator.audioSession.type = 'ambient'; // the iPhone's silent switch holds
    ctx = new AudioContext();
  } catch (e) {
    ctx = null;
    return warn(e);
  }
  waves(ctx);
  fillSoon(ctx);
}
const ahead = () => whenIdle(() => {
  if (!on || ctx || warned || document.hidden) return;
  make();
  ctx?.suspend().catch(() => {});
}, 1000);

// From a tap (iOS: a touch handler) or when the page is back in view.
function wake() {
  if (!on || document.hidden) return;
  if (!ctx) make();
  if (!ctx) return;
  begun = true;
  if (ctx.state !== 'running') { // on every tap: iOS starts it only on some
    asked = performance.now();
    ctx.resume().then(() => (ctx?.state === 'running' ? audible() : hush()), (e) => { hush(); warn(e); });
  }
  audible();
}

// Sounds wait a second for the audio to start, then are dropped: none piles up.
const starting = () => performance.now() - asked < 1000;

function warn(e) {
  if (!warned) console.warn('quepinta: sin sonido:', e?.message || e);
  warned = true;
}

function play(name, n) {
  if (name === 'boom') { fuseOn = false; stopFuse(); }
  if (name === 'fuse') fuseOn = true;
  if (!ctx || !out || (ctx.state !== 'running' && !starting())) return; // no sound: the game plays on
  if (name === 'fuse') return startFuse();
  const beat = name === 'tic' || name === 'tac';
  const t = Math.max(ctx.currentTime + (beat ? n / 1000 : 0), next[name] || 0);
  next[name] = t + 0.03;
  voice(ctx, beat && fuse ? fuse : out, name, n, t);
  if (stats) stats.sounds = (stats.sounds || 0) + 1;
}

export function install(host) {
  stats = host.stats;
  for (const type of TAPS) window.addEventListener(type, wake, true);
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) return begun && ctx && wake(); // a context only ever starts from a tap
    hush();
    asked = -1e9; // nothing waits while it is hidden
    ctx?.suspend().catch(() => {});
  });
  host.addHooks({
    onScene() { fuseOn = false; stopFuse(); },
    onPause(covering) { // under an advert the game is paused, and silent
      paused = covering;
      if (covering) hush();
      else audible();
    },
    onEvent(name, text, num) {
      if (name === 'sound') play(text, num);
      if (name !== 'sound-on') return;
      on = !!num;
      if (on) ahead();
      if (!on) {
        hush();
        ctx?.close().catch(() => {});
        ctx = null;
      } else if (TAPS.includes(window.event?.type)) wake(); // switched on by this very tap
    },
  });
}
