// Que soy's end of the round: the list of words, and the round recorded by
// the front camera (Chromium's fake camera, see run.mjs) played back with
// the words over it.
import { assert, open, scene, button, obj, run, toMenu } from './helpers.mjs';

const G = 9.81;
const motion = (page, x, y, z) => page.evaluate(([x, y, z]) => window.dispatchEvent(
  new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x, y, z }, interval: 16 })), [x, y, z]);
const word = (page) => obj(page, 'InGameText').textContent();
const shown = (page, name) => obj(page, name).isVisible();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Whether a video address still plays (the page's policy keeps fetch() off blob: addresses).
const alive = (page, url) => page.evaluate((u) => new Promise((done) => {
  const v = document.createElement('video');
  v.muted = true;
  v.onloadedmetadata = () => done('kept');
  v.onerror = () => done('gone');
  v.src = u;
}), url);

async function toGame(page, category, record) {
  await toMenu(page);
  await button(page, 'Que soy').click();
  await run(page, 50);
  if (record) {
    await button(page, 'Grabar la ronda').click();
    await run(page, 50);
  }
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, category).click();
  await run(page, 100);
  assert.equal(await scene(page), 'Que soy');
}

// The rows shown on the end panel: word, mark and what a screen reader says.
async function rundown(page) {
  const rows = page.locator('[data-object="Palabra"]');
  const out = [];
  for (let i = 0; i < await rows.count(); i++) {
    const row = rows.nth(i);
    if (!(await row.isVisible())) continue;
    const said = (await row.ariaSnapshot()).replace(/^- text: /, '').replace(/\s+,/g, ',').trim();
    out.push([await row.textContent(), (await row.getAttribute('class')).match(/\b(ok|pass|open)\b/)[1], said]);
  }
  return out;
}

test('the rundown lists the round as played and turns with the phone', async ({ context, base }) => {
  const page = await open(context, base);
  await toGame(page, 'Objetos', false);
  await motion(page, -G, 0, 0); // right edge down
  await run(page, 2200);
  assert.ok(await shown(page, 'InGameText'));
  const seen = [await word(page)];
  for (const z of [0.9 * G, -0.9 * G, -0.9 * G, 0.9 * G]) { // guessed, passed, passed, guessed
    await motion(page, -0.44 * G, 0, z);
    await run(page, 50);
    await motion(page, -G, 0, 0);
    await run(page, 50);
    seen.push(await word(page));
  }
  await run(page, 60500); // the time runs out on the last word
  assert.equal(await obj(page, 'EndGameText').textContent(), 'De 10 tragos iniciales tomás 8');
  assert.equal(await obj(page, 'Adivinaste').textContent(), 'Adivinaste 2 de 5');
  const said = { ok: 'adivinada', pass: 'pasada', open: 'sin responder' };
  const marks = ['ok', 'pass', 'pass', 'ok', 'open'];
  assert.deepEqual(await rundown(page), seen.map((w, i) => [w, marks[i], `${w.trim()}, ${said[marks[i]]}`]));
  assert.equal(await button(page, 'Ver repetición').isVisible(), false);

  // Still on its side, the end reads upright for the edge that is down;
  // back in the hand, upright.
  const turn = () => obj(page, 'Resumen').evaluate((el) => el.style.transform);
  assert.match(await turn(), /rotate\(-90deg\)/);
  await motion(page, G, 0, 0);
  await run(page, 50);
  assert.match(await turn(), /rotate\(90deg\)/);
  await motion(page, 0, G, 0);
  await run(page, 50);
  assert.equal(await turn(), '');
});

test('a recorded round: the camera opens first, play is recorded, the replay shows the words in time', async ({ context, base }) => {
  await context.addInitScript(() => {
    window.__streams = [];
    const media = navigator.mediaDevices;
    if (!media) return; // a page that is not the game's (about:blank)
    const open = media.getUserMedia.bind(media);
    media.getUserMedia = async (c) => {
      window.__asked = c;
      const s = await open(c);
      window.__streams.push(s);
      return s;
    };
    navigator.canShare = (d) => !!d?.files?.length;
    navigator.share = async (d) => { window.__shared = d.files.map((f) => [f.name, f.type, f.size]); };
  });
  const page = await open(context, base);
  await toGame(page, 'Animales', true);
  assert.equal(await page.evaluate(() => localStorage.getItem('GrabarRonda')), '1');
  await page.clock.resume(); // the camera records in real time, so the game runs in it too

  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.querySelector('[data-object="InGameText"]')?.checkVisibility());
  const started = Date.now();
  const asked = await page.evaluate(() => window.__asked);
  assert.equal(asked.video.facingMode, 'user');
  assert.equal(asked.audio, true);
  const keys = ['ArrowUp', 'ArrowDown', 'ArrowDown', ...Array(9).fill('ArrowUp')]; // the tenth guess ends it
  const seen = [await word(page)];
  for (const [i, k] of keys.entries()) {
    await page.keyboard.down(k);
    await sleep(120);
    await page.keyboard.up(k);
    await sleep(220);
    if (i < keys.length - 1) seen.push(await word(page));
  }
  await page.waitForFunction(() => document.querySelector('[data-object="EndGamePanel"]')?.checkVisibility());
  const played = (Date.now() - started) / 1000;
  // The camera light goes off with the round.
  assert.deepEqual(await page.evaluate(() => window.__streams.map((s) => s.getTracks().map((t) => t.readyState))),
    [['ended', 'ended']]);
  const rows = await rundown(page);
  assert.deepEqual(rows.map((r) => r[0]), seen);
  assert.deepEqual(rows.map((r) => r[1]), keys.map((k) => (k === 'ArrowUp' ? 'ok' : 'pass')));

  await page.waitForFunction(() => document.querySelector('[data-object="VerRepeticion"]')?.checkVisibility());
  await button(page, 'Ver repetición').click();
  await page.waitForFunction(() => {
    const v = document.querySelector('#qs-replay video');
    return v && Number.isFinite(v.duration) && v.currentTime > 0.5 && !v.paused;
  }, null, { timeout: 10000 });
  const info = await page.evaluate(() => {
    const v = document.querySelector('#qs-replay video');
    return { duration: v.duration, src: v.src, cues: [...v.textTracks[0].cues].map((c) => [c.startTime, c.endTime, c.text]) };
  });
  const length = info.cues.at(-1)[1];
  assert.ok(Math.abs(info.duration - length) < 1, `video ${info.duration} s, round ${length} s`);
  assert.ok(Math.abs(length - played) < 1, `round ${length} s, played for about ${played} s`);
  // One cue per word and one per answer, in order and end to end.
  assert.deepEqual(info.cues.filter((c) => !/^[✔✘] /.test(c[2])).map((c) => c[2]), seen);
  assert.deepEqual(info.cues.filter((c) => /^[✔✘] /.test(c[2])).map((c) => c[2]),
    seen.slice(0, -1).map((w, i) => (keys[i] === 'ArrowUp' ? '✔ ' : '✘ ') + w)); // the tenth ✔ comes as the video ends
  info.cues.forEach((c, i) => {
    assert.ok(c[1] > c[0], `cue ${i} has a length`);
    if (i) assert.ok(Math.abs(c[0] - info.cues[i - 1][1]) < 1e-3, `cue ${i} follows the one before`);
  });
  assert.equal(info.cues[0][0], 0);
  await page.waitForFunction(() => document.querySelector('.qs-cue')?.textContent.trim());

  // Saved as a file, shared as one where the browser can.
  const [download] = await Promise.all([page.waitForEvent('download'), button(page, 'Guardar').click()]);
  assert.match(download.suggestedFilename(), /^que-soy-[\d-]+\.webm$/);
  await button(page, 'Compartir').click();
  const shared = await page.evaluate(() => window.__shared);
  assert.equal(shared.length, 1);
  assert.match(shared[0][1], /^video\/webm/);
  assert.ok(shared[0][2] > 10000, `${shared[0][2]} bytes`);

  // Closed, then thrown away at the next player's turn.
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#qs-replay').count(), 0);
  assert.equal(await scene(page), 'Que soy');
  assert.equal(await alive(page, info.src), 'kept');
  await button(page, 'Siguiente jugador').click();
  await sleep(100);
  assert.equal(await alive(page, info.src), 'gone');
  assert.ok(await shown(page, 'IntroductionPanel'));
  assert.equal(await button(page, 'Ver repetición').isVisible(), false);
});

test('where the browser cannot share files there is no share button', async ({ context, base }) => {
  // Headless Chromium has no file sharing: the replay offers to save only.
  const page = await open(context, base);
  await toGame(page, 'Comidas', true);
  await page.clock.resume();
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.querySelector('[data-object="InGameText"]')?.checkVisibility());
  for (let i = 0; i < 10; i++) {
    await page.keyboard.down('ArrowUp');
    await sleep(100);
    await page.keyboard.up('ArrowUp');
    await sleep(150);
  }
  await page.waitForFunction(() => document.querySelector('[data-object="VerRepeticion"]')?.checkVisibility());
  await button(page, 'Ver repetición').click();
  await page.waitForFunction(() => document.querySelector('#qs-replay video')?.currentTime > 0);
  assert.ok(await button(page, 'Guardar').isVisible());
  assert.equal(await button(page, 'Compartir').isVisible(), false);
  // Leaving the screen stops the replay and throws it away.
  const src = await page.evaluate(() => document.querySelector('#qs-replay video').src);
  await page.keyboard.press('Escape'); // closes the player
  assert.equal(await alive(page, src), 'kept');
  await page.keyboard.press('Escape'); // leaves the game
  await sleep(100);
  assert.equal(await scene(page), 'Que soy intro');
  assert.equal(await alive(page, src), 'gone');
});

test('a refused camera: the countdown waits for the answer, then the round plays as unrecorded', async ({ context, base }) => {
  await context.addInitScript(() => {
    window.__asks = 0;
    if (!navigator.mediaDevices) return; // a page that is not the game's (about:blank)
    navigator.mediaDevices.getUserMedia = () => {
      window.__asks++; // the players take four seconds to say no
      return new Promise((_, no) => setTimeout(() => no(new DOMException('Permission denied', 'NotAllowedError')), 4000));
    };
  });
  const page = await open(context, base);
  await toGame(page, 'Lugares', true);
  assert.equal(await shown(page, 'AvisoCamara'), false);
  await page.keyboard.press('ArrowRight');
  await run(page, 3800);
  assert.ok(await shown(page, 'EsperandoCamara'));
  assert.equal(await shown(page, 'Timer321'), false);
  await run(page, 300); // the answer: the countdown as ever
  assert.ok(await shown(page, 'Timer321'));
  assert.equal(await obj(page, 'Timer321').textContent(), '3');
  await run(page, 2000);
  assert.ok(await shown(page, 'InGameText'));
  assert.equal(await page.evaluate(() => window.__asks), 1);
  await page.keyboard.down('ArrowUp');
  await run(page, 100);
  await page.keyboard.up('ArrowUp');
  await run(page, 61000);
  assert.equal(await obj(page, 'EndGameText').textContent(), 'De 10 tragos iniciales tomás 9');
  assert.equal(await button(page, 'Ver repetición').isVisible(), false);

  await button(page, 'Siguiente jugador').click();
  await run(page, 50);
  assert.ok(await shown(page, 'AvisoCamara'));
  assert.match(await obj(page, 'AvisoCamara').textContent(), /^Sin repetición: no le diste permiso a la cámara/);
  await page.keyboard.press('ArrowRight'); // not asked again on this visit
  await run(page, 2200);
  assert.ok(await shown(page, 'InGameText'));
  assert.equal(await page.evaluate(() => window.__asks), 1);
});

test('a browser that cannot record says so on the introduction, and nothing waits', async ({ context, base }) => {
  await context.addInitScript(() => { delete window.MediaRecorder; });
  const page = await open(context, base);
  await toGame(page, 'Marcas', true);
  assert.match(await obj(page, 'AvisoCamara').textContent(), /^Sin repetición: este navegador no sabe grabar video/);
  await page.keyboard.press('ArrowRight');
  await run(page, 2200);
  assert.ok(await shown(page, 'InGameText'));
});
