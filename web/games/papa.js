// La papa's sounds, made on the spot with Web Audio (no sound files): a
// tic-tac while the fuse burns and a big bang when the bomb blows. The game
// asks for them with the host events "papa-mecha" and "papa-boom".
let ctx = null, noise = null, ticking = null, beat = 0, paused = false;

// Browsers let a page sound only after a tap, so this runs from one.
function wake() {
  const A = window.AudioContext || window.webkitAudioContext;
  if (!A) return;
  try {
    if (!ctx) {
      ctx = new A();
      const len = Math.floor(ctx.sampleRate * 1.6);
      noise = ctx.createBuffer(1, len, ctx.sampleRate);
      const d = noise.getChannelData(0);
      for (let i = 0; i < len; i++) d[i] = (Math.random() * 2 - 1) * (1 - i / len) ** 2;
    }
    if (ctx.state === 'suspended') ctx.resume().catch(() => {});
  } catch { ctx = null; }
}

const ready = () => ctx && ctx.state === 'running' && !paused;

function tick() {
  if (!ready()) return;
  const t = ctx.currentTime, o = ctx.createOscillator(), g = ctx.createGain();
  o.type = 'square';
  o.frequency.value = beat++ % 2 ? 1250 : 900;
  g.gain.setValueAtTime(0.08, t);
  g.gain.exponentialRampToValueAtTime(0.001, t + 0.05);
  o.connect(g).connect(ctx.destination);
  o.start(t);
  o.stop(t + 0.06);
}

function boom() {
  if (!ready()) return;
  const t = ctx.currentTime;
  const n = ctx.createBufferSource(), f = ctx.createBiquadFilter(), g = ctx.createGain();
  n.buffer = noise;
  f.type = 'lowpass';
  f.frequency.setValueAtTime(4000, t);
  f.frequency.exponentialRampToValueAtTime(60, t + 1.5);
  g.gain.setValueAtTime(1, t);
  g.gain.exponentialRampToValueAtTime(0.001, t + 1.6);
  n.connect(f).connect(g).connect(ctx.destination);
  n.start(t);
  const o = ctx.createOscillator(), og = ctx.createGain(); // the thump
  o.frequency.setValueAtTime(130, t);
  o.frequency.exponentialRampToValueAtTime(28, t + 0.7);
  og.gain.setValueAtTime(1, t);
  og.gain.exponentialRampToValueAtTime(0.001, t + 0.9);
  o.connect(og).connect(ctx.destination);
  o.start(t);
  o.stop(t + 1);
}

function quiet() {
  if (ticking) clearInterval(ticking);
  ticking = null;
}

export function install(host) {
  document.addEventListener('pointerdown', () => { if (host.scene === 'La papa') wake(); }, true);
  host.addHooks({
    onScene(s) { if (s !== 'La papa') quiet(); },
    onPause(p) { paused = p; }, // the fuse stands still under an advert: so does its ticking
    onEvent(name) {
      if (name === 'papa-mecha') { quiet(); ticking = setInterval(tick, 480); }
      else if (name === 'papa-boom') { quiet(); boom(); }
    },
  });
}
