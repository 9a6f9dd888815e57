// Browser-side help for Que soy.
//
// Without a motion sensor (a computer, or a phone on a page without https)
// keys and taps stand in for tilting the phone: they send the game the same
// acceleration a sensor would (in g; x right, y top, z out of the screen),
// so the one tilt logic decides. While a real sensor reports, they stay out
// of the way: they speak only while a key or finger is down.
//   ArrowRight / ArrowLeft: held sideways, right / left edge down (stays so
//     for the turn); this starts the round.
//   ArrowUp: screen to the ceiling (guessed); ArrowDown: to the floor (pass);
//     letting go: upright again.
//   Touch: the "Empezar sin sensor" button holds it sideways (with the right
//     edge down, unless the browser has turned the screen: then the edge it
//     turned to, and again if it turns before play begins, once the phone is
//     on the forehead); on the play layer a finger on the upper half as the
//     group reads the word is guessed, on the lower half a pass, and lifting
//     it is upright.
// At the end of a round (and at the table of a round of turns), once let go,
// the phone is held as the screen is turned (upright on a computer), so that
// it reads the right way.

import { screenAngle as angle, stage } from '../draw.js';

const GUESSED = -1, PASSED = 1, UPRIGHT = 0;
const ARROWS = new Set(['ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown']);

export function install(host) {
  let sensor = false; // a real sensor has reported
  let side = 0; // +1 right edge down, -1 left edge down, 0 not sideways
  let byScreen = false; // the start without the sensor: the side follows the screen's turn
  let tilt = UPRIGHT;
  const keys = new Set();
  const fingers = new Map(); // pointer id -> GUESSED or PASSED
  const active = () => keys.size > 0 || fingers.size > 0;
  const playing = () => host.scene === 'Que soy';

  let ended = false; // the round ended: hand the phone back once let go
  function send() {
    if (ended && !active()) {
      ended = false;
      side = angle() === 90 ? -1 : angle() === 270 ? 1 : 0;
      tilt = UPRIGHT;
    }
    if (sensor && !active()) return; // the sensor speaks for itself
    if (!side && tilt === UPRIGHT) host.accel(0, -1, 0); // in the hand, upright: no band
    else host.accel(side * (tilt ? 0.44 : 1), 0, tilt * 0.9);
  }
  function reset() {
    ended = false;
    byScreen = false;
    side = 0;
    tilt = UPRIGHT;
    keys.clear();
    fingers.clear();
    if (playing()) send();
  }

  // Which edge is down, from the page's own rotation (`angle`, as draw.js
  // turns the stage).
  const sideFromScreen = () => (angle() === 90 ? -1 : 1);
  // The browser turned the screen: the phone is on its side, that edge down.
  function turned() {
    const a = angle();
    if (!byScreen || !playing() || sensor || (a !== 90 && a !== 270)) return;
    side = a === 90 ? -1 : 1;
    send();
  }
  screen.orientation?.addEventListener?.('change', turned);
  window.addEventListener('orientationchange', turned);
  window.addEventListener('resize', turned);

  window.addEventListener('devicemotion', (e) => {
    const a = e.accelerationIncludingGravity;
    if (a && a.x !== null) sensor = true;
    if (playing() && active()) e.stopImmediatePropagation(); // a held key or finger wins
  }, true);

  host.addHooks({
    onScene: reset,
    onEvent(name) {
      // The end of a round, or the table of a round of turns in its place.
      if (name === 'round-end' || name === 'turns-table') { ended = true; byScreen = false; send(); }
      if (name !== 'tilt-fallback-start') return;
      side = sideFromScreen();
      byScreen = true;
      tilt = UPRIGHT;
      send();
    },
    onKey(e, down) {
      if (!playing() || !ARROWS.has(e.key)) return false;
      if (down) keys.add(e.key);
      else keys.delete(e.key);
      if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        if (down) { side = e.key === 'ArrowRight' ? 1 : -1; byScreen = false; }
      } else {
        tilt = keys.has('ArrowUp') ? GUESSED : keys.has('ArrowDown') ? PASSED : UPRIGHT;
        if (down) tilt = e.key === 'ArrowUp' ? GUESSED : PASSED;
      }
      send();
      return true;
    },
  });

  // A new player (or the first again, for another round of turns) starts from the hand again.
  window.addEventListener('click', (e) => {
    if (playing() && e.target.closest?.('[data-object="NextTurn"], [data-object="OtraVuelta"]')) reset();
  }, true);

  // Tap zones: the upper half is the side of the "Arriba" marker, which sits
  // on the group's top edge of the turned play content.
  const center = (el) => {
    const b = el.getBoundingClientRect();
    return [b.left + b.width / 2, b.top + b.height / 2];
  };
  function zoneAt(x, y) {
    const panel = host.element('InGamePanel'), top = host.element('Arriba');
    if (!panel || !top || !panel.getClientRects().length) return 0;
    const [cx, cy] = center(panel), [tx, ty] = center(top);
    return (x - cx) * (tx - cx) + (y - cy) * (ty - cy) > 0 ? GUESSED : PASSED;
  }
  stage.addEventListener('pointerdown', (e) => {
    if (!playing() || sensor || e.target.closest('button')) return;
    const zone = zoneAt(e.clientX, e.clientY);
    if (!zone) return;
    fingers.set(e.pointerId, zone);
    tilt = zone;
    send();
  });
  const lift = (e) => {
    if (!fingers.delete(e.pointerId)) return;
    tilt = fingers.size ? [...fingers.values()].pop() : UPRIGHT;
    send();
  };
  window.addEventListener('pointerup', lift);
  window.addEventListener('pointercancel', lift);
}
