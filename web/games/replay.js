// Que soy's replay: the front camera records the group while the phone is on
// the guesser's forehead, and the end of the round plays it back with the
// word of each moment over it. The video lives only in this page's memory:
// it is thrown away at the next player's turn or when the screen is left,
// unless the players save or share it.
//
// The game asks, the page answers with the camera's state (qp_camera):
//   camera-check  the switch was turned on: the front camera and the
//                 microphone open and are let go at once -> READY, or why not
//   camera-open   the front camera and the microphone -> READY, or why not
//   record-start  the countdown is over: record -> RECORDING, or OFF
//   record-stop   the round is over: every track stops; the text holds the
//                 round's length and each word's times -> REPLAY
//   record-drop   throw the video away (or the answer to a check)
//   replay-show   play it
// On the switch's screen, a camera or microphone the browser remembers as
// refused is told at once (REFUSED), without asking and without the light.

const OFF = 0, READY = 2, RECORDING = 3, REPLAY = 5, REFUSED = 6, MISSING = 7, UNSUPPORTED = 8;
const TYPES = ['video/webm;codecs=vp8,opus', 'video/webm', 'video/mp4'];
const VIDEO = { facingMode: 'user', width: { ideal: 640 }, height: { ideal: 480 }, frameRate: { ideal: 24, max: 30 } };

// Caption cues [from, to, text, mark] from the game's timings: each word
// from when it was shown, then with ✔ or ✘ from its answer to the next word.
function cues(timings) {
  const [length, ...rows] = timings.split('\n').filter((l) => l);
  const words = rows.map((r) => r.split('\t'));
  const out = [];
  words.forEach(([shown, answered, mark, ...word], i) => {
    const text = word.join('\t'), from = shown / 1000;
    const to = i + 1 < words.length ? words[i + 1][0] / 1000 : length / 1000;
    const at = answered < 0 ? to : Math.min(answered / 1000, to);
    if (at > from) out.push([from, at, text, '']);
    if (to > at) out.push([at, to, (mark === '+' ? '✔ ' : '✘ ') + text, mark === '+' ? 'ok' : 'pass']);
  });
  return out;
}

// The saved video's name, by the phone's own clock: que-soy-YYYY-MM-DD-HH-MM.
function fileName(when, type) {
  const parts = [when.getFullYear(), when.getMonth() + 1, when.getDate(), when.getHours(), when.getMinutes()];
  return 'que-soy-' + parts.map((n) => String(n).padStart(2, '0')).join('-') + (type.includes('mp4') ? '.mp4' : '.webm');
}

export function install(host) {
  const media = navigator.mediaDevices;
  const can = !!(media?.getUserMedia && window.MediaRecorder);
  let stream = null, recorder = null, chunks = [], replay = null, player = null, round = 0;
  const tell = (state, r) => { if (r === round) host.camera(state); };
  const stopTracks = () => { stream?.getTracks().forEach((t) => t.stop()); stream = null; };

  function drop() {
    round++;
    if (recorder && recorder.state !== 'inactive') recorder.stop();
    recorder = null;
    chunks = [];
    stopTracks();
    close();
    if (replay) URL.revokeObjectURL(replay.url);
    replay = null;
  }

  // Kept for the round, or (a check) let go as soon as it opens, so that the
  // light stays off until the round.
  async function open(keep) {
    drop();
    const r = round;
    if (!can) return tell(UNSUPPORTED, r);
    let s;
    try { // asked at once: in a tap, the browser may ask the players
      s = await media.getUserMedia({ video: VIDEO, audio: true }).catch((e) =>
        e.name === 'NotFoundError' || e.name === 'OverconstrainedError' ? media.getUserMedia({ video: VIDEO }) : Promise.reject(e));
    } catch (e) {
      return tell(e.name === 'NotAllowedError' || e.name === 'SecurityError' ? REFUSED : MISSING, r);
    }
    if (!keep || r !== round) s.getTracks().forEach((t) => t.stop()); // checked, or the screen was left meanwhile
    else stream = s;
    tell(READY, r);
  }

  // What the browser remembers, asked without a prompt (nothing opens).
  function refusedBefore() {
    const r = round;
    const state = (name) => navigator.permissions.query({ name }).then((p) => p.state, () => '');
    Promise.all([state('camera'), state('microphone')])
      .then((states) => { if (states.includes('denied')) tell(REFUSED, r); });
  }

  function start() {
    const r = round;
    if (!stream) return tell(OFF, r);
    const mimeType = TYPES.find((t) => MediaRecorder.isTypeSupported(t)) || '';
    try {
      const rec = new MediaRecorder(stream, { mimeType, videoBitsPerSecond: 8e5, audioBitsPerSecond: 64e3 });
      chunks = [];
      rec.ondataavailable = (e) => { if (e.data.size) chunks.push(e.data); };
      rec.onstop = () => { // by itself (the camera taken away): nothing records any more
        if (recorder !== rec) return;
        recorder = null;
        stopTracks();
        tell(OFF, r);
      };
      rec.start();
      recorder = rec;
      tell(RECORDING, r);
    } catch {
      recorder = null;
      stopTracks();
      tell(OFF, r);
    }
  }

  function stop(timings) {
    const r = round, rec = recorder;
    recorder = null;
    if (!rec || rec.state === 'inactive') { stopTracks(); return tell(OFF, r); }
    rec.onstop = () => {
      if (r !== round) return;
      const blob = new Blob(chunks, { type: rec.mimeType || chunks[0]?.type || 'video/webm' });
      chunks = [];
      if (!blob.size) return tell(OFF, r);
      replay = { blob, url: URL.createObjectURL(blob), cues: cues(timings) };
      tell(REPLAY, r);
    };
    rec.stop();
    stopTracks(); // the camera light goes off with the round
  }

  // ---- The player: over the whole page, the way the phone is held ----------
  function show() {
    if (!replay) return;
    close();
    player = document.createElement('div');
    player.id = 'qs-replay';
    player.setAttribute('role', 'dialog');
    player.setAttribute('aria-modal', 'true');
    player.setAttribute('aria-label', 'Repetición de la ronda');
    player.innerHTML = '<div class="qs-screen"><div class="qs-frame"><video playsinline controls></video>' +
      '<div class="qs-cue" aria-hidden="true"></div></div></div>' +
      '<div class="qs-replay-bar"><button type="button" class="btn">Guardar</button>' +
      '<button type="button" class="btn">Compartir</button><button type="button" class="btn primary">Cerrar</button></div>';
    const video = player.querySelector('video'), cue = player.querySelector('.qs-cue');
    const [save, share, shut] = player.querySelectorAll('button');
    const track = video.addTextTrack('captions', 'Palabras', 'es');
    track.mode = 'hidden';
    for (const [from, to, text, mark] of replay.cues) {
      const c = new VTTCue(from, to, text);
      c.id = mark;
      track.addCue(c);
    }
    track.oncuechange = () => {
      const c = track.activeCues[0];
      cue.textContent = c ? c.text : '';
      cue.className = 'qs-cue ' + (c?.id || '');
    };
    // A recorded WebM carries no length; seeking past the end finds it.
    video.addEventListener('loadedmetadata', () => {
      if (video.duration !== Infinity) return;
      video.addEventListener('durationchange', () => { video.currentTime = 0; }, { once: true });
      video.currentTime = 1e101;
    }, { once: true });
    video.src = replay.url;
    video.play().catch(() => {});

    const name = fileName(new Date(), replay.blob.type);
    save.onclick = () => {
      const a = document.createElement('a');
      a.href = replay.url;
      a.download = name;
      a.click();
    };
    const file = new File([replay.blob], name, { type: replay.blob.type });
    share.hidden = !navigator.canShare?.({ files: [file] });
    share.onclick = () => navigator.share({ files: [file], title: '¿Qué soy? La repetición' }).catch(() => {});
    shut.onclick = close;
    document.getElementById('viewport').appendChild(player);
    document.getElementById('stage').inert = true;
    shut.focus();
  }

  function close() {
    if (!player) return;
    const video = player.querySelector('video');
    video.pause();
    video.removeAttribute('src');
    video.load();
    player.remove();
    player = null;
    document.getElementById('stage').inert = false;
    host.element('VerRepeticion')?.focus();
  }

  host.addHooks({
    onScene(name) { // a screen opened: whatever was recorded is gone
      drop();
      if (!can) host.camera(UNSUPPORTED);
      else if (name === 'Que soy intro' && navigator.permissions) refusedBefore();
    },
    onEvent(name, text) {
      if (name === 'camera-check') open(false);
      else if (name === 'camera-open') open(true);
      else if (name === 'record-start') start();
      else if (name === 'record-stop') stop(text);
      else if (name === 'record-drop') drop();
      else if (name === 'replay-show') show();
    },
    onKey(e, down) {
      if (!player || e.key !== 'Escape') return false;
      if (down) close();
      return true;
    },
    onBack() {
      if (!player) return false;
      close();
      return true;
    },
  });

  // A hidden page records nothing, so that the words stay in time.
  document.addEventListener('visibilitychange', () => {
    if (recorder?.state === 'recording' && document.hidden) recorder.pause();
    else if (recorder?.state === 'paused' && !document.hidden) recorder.resume();
  });
}
