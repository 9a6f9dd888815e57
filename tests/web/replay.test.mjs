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
  // The countdown: the camera is open, but nothing records yet.
  await page.waitForFunction(() => document.querySelector('[data-object="Timer321"]')?.checkVisibility());
  assert.equal(await shown(page, 'MarcaGrabando'), false);
  await page.waitForFunction(() => document.querySelector('[data-object="InGameText"]')?.checkVisibility());
  const started = Date.now();
  // While it records, the group sees "Grabando" beside the timer, clear of it and of the word.
  await page.waitForFunction(() => document.querySelector('[data-object="MarcaGrabando"]')?.checkVisibility(), null,
    { timeout: 1000 });
  const box = (name) => obj(page, name).boundingBox();
  const [mark, timer, shownWord] = [await box('MarcaGrabando'), await box('GeneralTimer'), await box('InGameText')];
  const apart = (a, b) => a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  assert.ok(apart(mark, timer) && apart(mark, shownWord), JSON.stringify({ mark, timer, shownWord }));
  assert.equal((await obj(page, 'MarcaGrabando').textContent()).trim(), 'Grabando');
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
  assert.equal(await shown(page, 'MarcaGrabando'), false);
  // The camera light goes off with the round (the first stream: the switch's check).
  assert.deepEqual(await page.evaluate(() => window.__streams.map((s) => s.getTracks().map((t) => t.readyState))),
    [['ended', 'ended'], ['ended', 'ended']]);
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

test('where the browser cannot share files there is no share button; the file is named by the phone\'s clock', async ({ phone, base }) => {
  // Headless Chromium has no file sharing: the replay offers to save only.
  const page = await open(await phone({ width: 390, height: 844 }, { timezoneId: 'Asia/Kolkata' }), base); // UTC+5:30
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
  await page.clock.setSystemTime(new Date('2026-01-05T01:33:20Z')); // 07:03 on the phone
  await button(page, 'Ver repetición').click();
  await page.waitForFunction(() => document.querySelector('#qs-replay video')?.currentTime > 0);
  assert.ok(await button(page, 'Guardar').isVisible());
  assert.equal(await button(page, 'Compartir').isVisible(), false);
  const [download] = await Promise.all([page.waitForEvent('download'), button(page, 'Guardar').click()]);
  assert.equal(download.suggestedFilename(), 'que-soy-2026-01-05-07-03.webm');
  // Leaving the screen stops the replay and throws it away.
  const src = await page.evaluate(() => document.querySelector('#qs-replay video').src);
  await page.keyboard.press('Escape'); // closes the player
  assert.equal(await alive(page, src), 'kept');
  await page.keyboard.press('Escape'); // leaves the game
  await sleep(100);
  assert.equal(await scene(page), 'Que soy intro');
  assert.equal(await alive(page, src), 'gone');
});

test('a camera refused at the round itself: the countdown waits for the answer, then the round plays as unrecorded', async ({ context, base }) => {
  await context.addInitScript(() => {
    window.__asks = 0;
    const media = navigator.mediaDevices;
    if (!media) return; // a page that is not the game's (about:blank)
    const real = media.getUserMedia.bind(media);
    media.getUserMedia = (c) => {
      if (window.__asks++ === 0) return real(c); // allowed for the switch's check
      // At the round the players take four seconds to say no.
      return new Promise((_, no) => setTimeout(() => no(new DOMException('Permission denied', 'NotAllowedError')), 4000));
    };
  });
  const page = await open(context, base);
  await toMenu(page);
  await button(page, 'Que soy').click();
  await run(page, 50);
  await button(page, 'Grabar la ronda').click();
  await page.waitForFunction(() => document.querySelector('[data-object="GrabarNota"]')?.textContent.startsWith('Usa'));
  await button(page, 'Elegir categoría').click();
  await run(page, 50);
  await button(page, 'Lugares').click();
  await run(page, 100);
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
  assert.equal(await page.evaluate(() => window.__asks), 2);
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
  assert.equal(await page.evaluate(() => window.__asks), 2);
});

// The intro with the camera stubbed by `init` (in the page, before the game);
// returns the page on "Que soy intro".
async function intro(phone, base, init, arg) {
  const context = await phone({ width: 390, height: 844 });
  await context.addInitScript(init, arg);
  const page = await open(context, base);
  await toMenu(page);
  await button(page, 'Que soy').click();
  await run(page, 50);
  assert.equal(await scene(page), 'Que soy intro');
  return page;
}
const note = (page) => obj(page, 'GrabarNota').textContent();
const pressed = (page) => button(page, 'Grabar la ronda').getAttribute('aria-pressed');

test('switching "Grabar la ronda" on asks for the camera there, in the tap, and lets it go until the round', async ({ phone, base }) => {
  const page = await intro(phone, base, () => {
    window.__streams = [];
    const media = navigator.mediaDevices;
    if (!media) return;
    const real = media.getUserMedia.bind(media);
    media.getUserMedia = async (c) => {
      window.__inTap = navigator.userActivation.isActive;
      window.__asked = c;
      const s = await real(c);
      window.__streams.push(s);
      return s;
    };
  });
  assert.equal(await note(page), 'Usa la cámara y el micrófono. El video queda en este celu.');
  await button(page, 'Grabar la ronda').click();
  await page.waitForFunction(() => window.__streams.length === 1);
  await run(page, 50);
  assert.equal(await page.evaluate(() => window.__inTap), true);
  assert.equal(await page.evaluate(() => window.__asked.audio), true);
  assert.deepEqual(await page.evaluate(() => window.__streams[0].getTracks().map((t) => t.readyState)), ['ended', 'ended']);
  assert.equal(await pressed(page), 'true');
  assert.equal(await note(page), 'Usa la cámara y el micrófono. El video queda en este celu.');
  assert.equal(await page.evaluate(() => localStorage.getItem('GrabarRonda')), '1');
});

test('a camera refused, missing or unable to record turns the switch back off on the intro, saying why', async ({ phone, base }) => {
  const cases = [
    ['NotAllowedError', /^No diste permiso para la cámara/],
    ['NotFoundError', /^Este celu no tiene cámara de adelante/],
    ['', /^Este navegador no sabe grabar video/], // no MediaRecorder
  ];
  for (const [error, why] of cases) {
    const page = await intro(phone, base, (error) => {
      window.__asks = 0;
      if (!error) { delete window.MediaRecorder; return; }
      if (!navigator.mediaDevices) return;
      navigator.mediaDevices.getUserMedia = () => { window.__asks++; return Promise.reject(new DOMException('no', error)); };
    }, error);
    await button(page, 'Grabar la ronda').click();
    await run(page, 100);
    assert.equal(await pressed(page), 'false', error);
    assert.match(await note(page), why);
    assert.equal(await page.evaluate(() => localStorage.getItem('GrabarRonda')), '0', error);
    // The round is not recorded: nothing is asked again, nothing waits, the next player is told nothing.
    const asks = await page.evaluate(() => window.__asks);
    assert.equal(asks > 0, !!error);
    await button(page, 'Elegir categoría').click();
    await run(page, 50);
    await button(page, 'Animales').click();
    await run(page, 100);
    await page.keyboard.press('ArrowRight');
    await run(page, 2200);
    assert.ok(await shown(page, 'InGameText'), error);
    assert.equal(await page.evaluate(() => window.__asks), asks);
    assert.equal(await shown(page, 'AvisoCamara'), false);
  }
});

test('a switch left on shows off on the intro when the browser remembers the camera refused', async ({ phone, base }) => {
  for (const state of ['denied', 'prompt']) {
    const page = await intro(phone, base, (state) => {
      window.__asks = 0;
      if (!navigator.mediaDevices) return; // a page that is not the game's (about:blank)
      if (localStorage.getItem('GrabarRonda') === null) localStorage.setItem('GrabarRonda', '1'); // as older builds kept it
      navigator.permissions.query = async ({ name }) => ({ state: name === 'camera' ? state : 'prompt' });
      navigator.mediaDevices.getUserMedia = () => { window.__asks++; return new Promise(() => {}); };
    }, state);
    await run(page, 100);
    assert.equal(await pressed(page), state === 'denied' ? 'false' : 'true', state);
    assert.match(await note(page), state === 'denied' ? /^No diste permiso para la cámara/ : /^Usa la cámara/);
    assert.equal(await page.evaluate(() => window.__asks), 0); // found out without asking
  }
});
