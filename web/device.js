// Device: what the game asks of the phone (vibrate, open a link, keep the
// screen awake; other requests go to the hooks, such as sound.js), the
// phone's motion, and the service worker that keeps the game offline.

// `game.raw(fn, ...numbers)` calls into the game; `game.hooks` take the other requests.
let game = null;
export function connect(g) { game = g; }
let wantAwake = false, wakeLock = null;

export function deviceEvent(name, text, num) {
  if (name === 'vibrate') navigator.vibrate?.(num < 0 ? 40 : num);
  else if (name === 'open') window.open(text, '_blank', 'noopener');
  else if (name === 'awake') { wantAwake = true; keepAwake(); }
  else for (const h of game.hooks) h.onEvent?.(name, text, num);
}

export async function keepAwake() {
  if (!wantAwake || wakeLock || document.visibilityState !== 'visible' || !navigator.wakeLock) return;
  try {
    wakeLock = await navigator.wakeLock.request('screen');
    wakeLock.addEventListener('release', () => { wakeLock = null; });
  } catch { wakeLock = null; }
}

// The phone's motion, in units of g along the device's axes: x right, y to
// the top edge, z out of the screen; lying face up reads (0, 0, -1).
// Browsers report the opposite sign (the reaction to gravity, in m/s²),
// except iOS, whose sign already matches.
const isIOS = /iPad|iPhone|iPod/.test(navigator.userAgent) ||
  (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
function motionToDevice(a) {
  const k = (isIOS ? 1 : -1) / 9.80665;
  return [a.x * k, a.y * k, a.z * k];
}

export function installMotion() {
  const hasApi = 'DeviceMotionEvent' in window;
  const needsPermission = hasApi && typeof DeviceMotionEvent.requestPermission === 'function';
  let seen = false;
  window.addEventListener('devicemotion', (e) => {
    const a = e.accelerationIncludingGravity;
    if (!a || a.x === null) return;
    if (!seen) { seen = true; setMotion(1); }
    const [x, y, z] = motionToDevice(a);
    game.raw('qp_accel', x, y, z);
  });
  setMotion(!hasApi || !window.isSecureContext ? 3 : needsPermission ? 2 : 0);
  // Allowed is not the same as present (a computer may allow a sensor it
  // lacks): the sensor counts as there once it reports.
  const waitForSensor = () => setTimeout(() => { if (!seen) setMotion(3); }, 1500);
  if (!needsPermission) waitForSensor();
  game.hooks.push({
    onEvent(name) {
      if (name !== 'motion-permission' || !needsPermission) return;
      DeviceMotionEvent.requestPermission().then((r) => {
        if (r !== 'granted') setMotion(4); // the player said no
        else if (!seen) { setMotion(0); waitForSensor(); }
      }, () => setMotion(3));
    },
  });
}

// Sensor state: 0 unknown, 1 available, 2 needs a tap to allow, 3 missing,
// 4 refused by the player.
let motionState = 0;
function setMotion(s) { motionState = s; game.raw('qp_motion', s); }
// A new game (after the closed screen) learns the sensor's state again.
export const tellMotion = () => game.raw('qp_motion', motionState);

// The service worker keeps every file for offline play (not with ?nosw).
export function registerWorker(params) {
  if ('serviceWorker' in navigator && !params.has('nosw')) navigator.serviceWorker.register('sw.js').catch(() => {});
}
