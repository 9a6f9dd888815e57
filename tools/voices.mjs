// Renders the game's voices to WAV files, to listen to them and to measure
// them (e.g. `sox --i` and `sox FILE -n stat`), while `make play` runs:
//   node tools/voices.mjs http://127.0.0.1:8080/ build/voices [name:number ...]
// Each voice is played once at time 0 on an OfflineAudioContext (mono,
// 44.1 kHz); a file ends where the voice falls below -60 dBFS for good, so
// its length is the voice's (the looping fuse: two seconds). 32-bit float WAV.
import { chromium } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [base = 'http://127.0.0.1:8080/', dir = 'build/voices', ...asked] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
const page = await browser.newPage();
await page.goto(base + '?nosw');
const rendered = await page.evaluate(async (asked) => {
  const { voice, voices } = await import(new URL('sound.js', location.href).href);
  const list = asked.length ? asked : [...voices.map((v) => v + ':0'), 'boom:1875', 'countdown:3', 'pop:6', 'peg:325'];
  const out = [];
  for (const spec of list) {
    const [name, n = '0'] = spec.split(':');
    const rate = 44100, A = new OfflineAudioContext(1, rate * (name === 'fuse' ? 2 : 2.5), rate);
    voice(A, A.destination, name, +n, 0);
    out.push({ spec, rate, samples: Array.from((await A.startRendering()).getChannelData(0)) });
  }
  return out;
}, asked);
await browser.close();

mkdirSync(dir, { recursive: true });
for (const { spec, rate, samples } of rendered) {
  let end = samples.length;
  while (end > 0 && Math.abs(samples[end - 1]) < 1e-3) end--;
  const data = Buffer.alloc(end * 4);
  for (let i = 0; i < end; i++) data.writeFloatLE(samples[i], i * 4);
  const head = Buffer.alloc(58);
  head.write('RIFF', 0); head.writeUInt32LE(50 + data.length, 4); head.write('WAVE', 8);
  head.write('fmt ', 12); head.writeUInt32LE(18, 16); head.writeUInt16LE(3, 20); head.writeUInt16LE(1, 22);
  head.writeUInt32LE(rate, 24); head.writeUInt32LE(rate * 4, 28); head.writeUInt16LE(4, 32); head.writeUInt16LE(32, 34);
  head.writeUInt16LE(0, 36); head.write('fact', 38); head.writeUInt32LE(4, 42); head.writeUInt32LE(end, 46);
  head.write('data', 50); head.writeUInt32LE(data.length, 54);
  const file = join(dir, spec.replace(':', '-') + '.wav');
  writeFileSync(file, Buffer.concat([head, data]));
  console.log(file);
}
