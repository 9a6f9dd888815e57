import { readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { assert, open, scene, button, obj, run, toMenu, until, dismissRateUs } from './helpers.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Every sound the game's code asks for by name (PlaySound("…"), Beep("…")).
function soundsAskedFor() {
  const names = new Set();
  const walk = (dir) => {
    for (const f of readdirSync(dir)) {
      const p = join(dir, f);
      if (statSync(p).isDirectory()) { if (f !== 'web' && f !== 'headless') walk(p); continue; }
      if (!p.endsWith('.cpp')) continue;
      for (const line of readFileSync(p, 'utf8').split('\n')) {
        const call = line.match(/\b(?:PlaySound|Beep)\((.*)/);
        if (call) for (const [, name] of call[1].matchAll(/"(\w+)"/g)) names.add(name);
      }
    }
  };
  walk(join(root, 'src'));
  return names;
}

// Each voice and how long it may ring, in seconds.
const VOICES = [
  ['tick', 0, 0.03], ['swish', 0, 0.24], ['tic', 0, 0.05], ['tac', 0, 0.06],
  ['boom', 1000, 1.0], ['boom', 1875, 1.875], ['countdown', 3, 0.15], ['countdown', 0, 0.45], ['go', 0, 0.45],
  ['ready', 0, 0.35], ['start', 0, 0.16], ['pop', 1, 0.09], ['pop', 6, 0.09], ['fanfare', 0, 0.86],
  ['peg', 20, 0.025], ['peg', 325, 0.025], ['tada', 0, 0.7], ['chime', 0, 0.59], ['buzz', 0, 0.4],
  ['clock', 10, 0.04], ['horn', 0, 1.0],
  ['fuse', 0, null], // loops until the bang
];

test('every voice renders: heard, never clipping, over within its length; every sound asked for has one', async ({ context, base }) => {
  const page = await context.newPage();
  await page.goto(base + '?nosw');
  const result = await page.evaluate(async (cases) => {
    const { voice, voices } = await import(new URL('sound.js', location.href).href);
    const out = [];
    for (const [name, n, len] of cases) {
      const rate = 44100, A = new OfflineAudioContext(1, rate * ((len ?? 2) + 0.5), rate);
      voice(A, A.destination, name, n, 0);
      const x = (await A.startRendering()).getChannelData(0);
      let peak = 0, last = -1, energy = 0;
      for (let i = 0; i < x.length; i++) {
        const a = Math.abs(x[i]);
        if (a > peak) peak = a;
        if (a > 1e-3) last = i; // above -60 dBFS
        energy += a * a;
      }
      out.push({ name, n, len, peak, end: (last + 1) / rate, rms: Math.sqrt(energy / (last + 1)) });
    }
    return { out, voices };
  }, VOICES);

  for (const v of result.out) {
    const what = `${v.name}(${v.n})`;
    assert.ok(v.peak > 0.05 && v.rms > 0.003, `${what} is heard: peak ${v.peak}, rms ${v.rms}`);
    assert.ok(v.peak < 1, `${what} never clips: peak ${v.peak}`);
    if (v.len !== null) assert.ok(v.end <= v.len + 0.005, `${what} is over by ${v.len} s: ends at ${v.end}`);
  }
  const checked = new Set(VOICES.map(([name]) => name));
  assert.deepEqual(result.voices.filter((v) => !checked.has(v)), [], 'every voice is checked here');
  const asked = soundsAskedFor();
  assert.ok(asked.size >= 15, `the game's sounds were found (${[...asked]})`);
  assert.deepEqual([...asked].filter((s) => !result.voices.includes(s)), [], 'a voice for every sound the game asks for');
});

// Counts audio contexts made, sounds started, the loops still running (the
// fuse's crackle: started, no stop asked) and the ways out to the speakers.
function spyOnAudio() {
  const made = [], loops = new Set(), outs = new Set();
  let started = 0;
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      made.push(this);
    }
  };
  for (const P of [AudioScheduledSourceNode.prototype, AudioBufferSourceNode.prototype]) {
    const start = P.start;
    P.start = function (...a) { started++; if (this.loop) loops.add(this); return start.apply(this, a); };
  }
  const S = AudioScheduledSourceNode.prototype, stop = S.stop;
  S.stop = function (...a) { loops.delete(this); return stop.apply(this, a); };
  const N = AudioNode.prototype, connect = N.connect, disconnect = N.disconnect;
  N.connect = function (to, ...a) { if (to === this.context.destination) outs.add(this); return connect.call(this, to, ...a); };
  N.disconnect = function (...a) { outs.delete(this); return disconnect.apply(this, a); };
  window.__audio = () => ({ made: made.length, states: made.map((c) => c.state), started, loops: loops.size, outs: outs.size });
}
const audio = (page) => page.evaluate(() => window.__audio());

// Making the audio context waits on the browser's audio output, too long for
// a tap: it is made ahead, while the page idles, and held suspended.
test('no audio before the first tap, which finds it made; switched off, no audio context at all, across a reload', async ({ context, base }) => {
  await context.addInitScript(spyOnAudio);
  const page = await open(context, base);
  await toMenu(page);
  await run(page, 2000);
  await page.waitForFunction(() => window.__audio().states[0] === 'suspended');
  assert.deepEqual(await audio(page), { made: 1, states: ['suspended'], started: 0, loops: 0, outs: 0 }, 'made ahead, nothing heard before a tap');
  await run(page, 2000);
  assert.equal((await audio(page)).states[0], 'suspended', 'still held');
  const toggle = button(page, 'Sonido');
  assert.equal(await toggle.getAttribute('aria-pressed'), 'true', 'on by default');

  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await page.waitForFunction(() => window.__audio().states[0] === 'running');
  let a = await audio(page);
  assert.equal(a.made, 1, 'the first tap starts the audio made ahead, and makes none');
  assert.ok(a.started >= 1, 'and its tick sounds');

  await page.keyboard.press('Escape');
  await run(page, 50);
  assert.equal(await scene(page), 'Menu');
  await toggle.click();
  await run(page, 50);
  assert.equal(await toggle.getAttribute('aria-pressed'), 'false');
  assert.ok(await page.getByRole('button', { name: 'Sonido', pressed: false }).isVisible());
  await page.waitForFunction(() => window.__audio().states[0] === 'closed');
  assert.equal(await page.evaluate(() => localStorage.getItem('Sonido')), '0');

  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  assert.equal(await toggle.getAttribute('aria-pressed'), 'false', 'still off after a reload');
  await run(page, 2000); // idle on the menu: nothing is made ahead either
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, '¡A jugar!').click();
  await run(page, 50);
  for (let i = 0; i < 3; i++) { await button(page, 'Siguiente').click(); await run(page, 50); }
  assert.deepEqual(await audio(page), { made: 0, states: [], started: 0, loops: 0, outs: 0 }, 'off: no audio at all');

  await page.keyboard.press('Escape');
  await run(page, 50);
  await page.keyboard.press('Escape');
  await run(page, 50);
  await toggle.click();
  await run(page, 50);
  assert.equal(await toggle.getAttribute('aria-pressed'), 'true');
  a = await audio(page);
  assert.equal(a.made, 1, 'switched on by that tap');
  assert.ok(a.started >= 1, 'which ticks');
});

test('the fuse crackles while it burns; a hidden page and an advert are silent until they are done', async ({ context, base }) => {
  await context.addInitScript(spyOnAudio);
  await context.addInitScript(() => {
    let hidden = false;
    Object.defineProperty(document, 'hidden', { get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { get: () => (hidden ? 'hidden' : 'visible') });
    window.__hide = (h) => { hidden = h; document.dispatchEvent(new Event('visibilitychange')); };
  });
  const page = await open(context, base);
  await toMenu(page);
  await button(page, 'La papa').click();
  await run(page, 100);
  await button(page, '¡Prendé la mecha!').click();
  assert.ok(await until(page, () => button(page, '¡Hecho!').isVisible(), { max: 5000 }));
  await run(page, 1000);
  let a = await audio(page);
  assert.equal(a.loops, 1, 'the fuse crackles');
  assert.equal(a.outs, 1);

  await page.evaluate(() => window.__hide(true));
  await page.waitForFunction(() => window.__audio().states[0] === 'suspended');
  a = await audio(page);
  assert.equal(a.loops, 0, 'hidden: the crackle stops');
  assert.equal(a.outs, 0, 'and nothing pending can reach the speakers');
  await page.evaluate(() => window.__hide(false));
  await page.waitForFunction(() => window.__audio().states[0] === 'running');
  a = await audio(page);
  assert.equal(a.outs, 1);
  assert.equal(a.loops, 1, 'back: the fuse still burns, and crackles again');

  await button(page, '¡BUM! Explotar ya').click();
  await run(page, 50);
  assert.equal((await audio(page)).loops, 0, 'the bang ends the crackle');

  // The eighth spin of the wheel puts up an advert, which pauses the game.
  await page.goto(base + '?nosw&adload=0.5&adfail=0');
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Ruleta').click();
  await run(page, 50);
  await button(page, '¡Comenzar!').click();
  await run(page, 1000);
  for (let i = 0; i < 8; i++) { await button(page, '¡Girar!').click(); await run(page, 200); }
  const advert = page.locator('[data-ad="interstitial"]');
  assert.ok(await advert.isVisible());
  assert.equal((await audio(page)).outs, 0, 'silent under the advert');
  await advert.getByRole('button', { name: 'Cerrar' }).click();
  await run(page, 50);
  assert.equal((await audio(page)).outs, 1, 'heard again once it closes');
  const before = (await audio(page)).started;
  await run(page, 1000);
  assert.ok((await audio(page)).started > before, 'the wheel clicks on');
});

test('when the audio cannot start, the game plays on in silence and says so once', async ({ context, base }) => {
  await context.addInitScript(() => {
    window.AudioContext = class { constructor() { throw new DOMException('no audio device', 'NotSupportedError'); } };
  });
  // Heard from the start: the page may try to make its audio ahead, while it is idle.
  const warnings = [];
  context.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
  const page = await open(context, base);
  await toMenu(page);
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, '¡A jugar!').click();
  await run(page, 50);
  const first = await obj(page, 'text').textContent();
  await button(page, 'Siguiente').click();
  await run(page, 50);
  assert.equal(await scene(page), 'Yo nunca');
  assert.notEqual(await obj(page, 'text').textContent(), first, 'the game goes on');
  assert.equal(warnings.filter((w) => /sin sonido/.test(w)).length, 1, warnings.join(' | '));
});

// The noises the page loops are filled a piece at a time once the audio has
// started; a sound that needs one sooner finishes it at once. Either way each
// is whole: its full length, no silent stretch, within its range.
test('the noises are whole whenever a sound needs them, however much was filled meanwhile', async ({ context, base }) => {
  await context.addInitScript(() => {
    const used = new Set();
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...a) { if (this.buffer && this.loop) used.add(this.buffer); return start.apply(this, a); };
    window.__noises = () => [...used].map((b) => {
      const x = b.getChannelData(0);
      let peak = 0, run = 0, longest = 0;
      for (const v of x) {
        peak = Math.max(peak, Math.abs(v));
        run = v === 0 ? run + 1 : 0;
        longest = Math.max(longest, run);
      }
      return { seconds: +b.duration.toFixed(3), peak, longest };
    }).sort((a, b) => a.seconds - b.seconds);
  });
  // How long the page idles between the tap that starts the audio and the spin.
  for (const wait of [0, 150, 3000]) {
    const page = await open(context, base);
    await toMenu(page);
    await dismissRateUs(page);
    await button(page, 'Ruleta').click(); // the audio starts here
    await run(page, wait);
    await button(page, '¡Comenzar!').click();
    await run(page, 50);
    await button(page, '¡Girar!').click(); // its pegs click with noise
    await run(page, 1500);
    const [noise] = await page.evaluate(() => window.__noises());
    assert.ok(noise, `idle ${wait} ms: a noise was played`);
    assert.equal(noise.seconds, 1, `idle ${wait} ms: the noise is a second long`);
    assert.ok(noise.peak > 0.9 && noise.peak <= 1, `idle ${wait} ms: full range (peak ${noise.peak})`);
    assert.ok(noise.longest < 4, `idle ${wait} ms: no silent stretch (${noise.longest} zero samples in a row)`);
    await page.close();
  }
  // The fuse's crackle, a second noise filled after the first.
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'La papa').click();
  await run(page, 100);
  await button(page, '¡Prendé la mecha!').click();
  assert.ok(await until(page, () => button(page, '¡Hecho!').isVisible(), { max: 5000 }));
  const crackle = (await page.evaluate(() => window.__noises())).find((n) => n.seconds === 2);
  assert.ok(crackle, 'the fuse crackles');
  assert.ok(crackle.peak > 0.3 && crackle.peak <= 0.85, `with its sparks (peak ${crackle.peak})`);
  assert.ok(crackle.longest < 4, `no silent stretch (${crackle.longest} zero samples in a row)`);
});
