// Input: touches (several fingers at once), the mouse as one finger, the
// back key (Escape and the phone's back button), Space, and the page going
// out of sight.
import { stage, world, toDesign, fit } from './draw.js';

// `game.raw(fn, ...numbers)` calls into the game; `game.hooks` may take a key
// or the back key first; `game.visible()` runs when the page shows again.
let game = null;

function touchEvent(type) {
  return (e) => {
    for (const t of e.changedTouches) {
      const [x, y] = toDesign(t.clientX, t.clientY);
      game.raw('qp_touch', type, t.identifier, x, y);
    }
    // Only screens that take every touch (touch-action: none) stop a pinch zoom.
    if (e.cancelable && !e.target.closest('button, input, .scroll') && getComputedStyle(e.target).touchAction === 'none')
      e.preventDefault();
  };
}

export function installInput(g) {
  game = g;
  stage.addEventListener('touchstart', touchEvent(0), { passive: false });
  stage.addEventListener('touchmove', touchEvent(1), { passive: false });
  stage.addEventListener('touchend', touchEvent(2), { passive: false });
  stage.addEventListener('touchcancel', touchEvent(3), { passive: false });
  // A mouse is one finger (id 0); touch pointers come through touch events.
  let mouseDown = false;
  stage.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'mouse') return;
    mouseDown = true;
    const [x, y] = toDesign(e.clientX, e.clientY); game.raw('qp_touch', 0, 0, x, y);
  });
  window.addEventListener('pointermove', (e) => {
    if (e.pointerType !== 'mouse' || !mouseDown) return;
    const [x, y] = toDesign(e.clientX, e.clientY); game.raw('qp_touch', 1, 0, x, y);
  });
  window.addEventListener('pointerup', (e) => {
    if (e.pointerType !== 'mouse' || !mouseDown) return;
    mouseDown = false;
    const [x, y] = toDesign(e.clientX, e.clientY); game.raw('qp_touch', 2, 0, x, y);
  });
  window.addEventListener('pointercancel', (e) => {
    if (e.pointerType === 'mouse' && mouseDown) { mouseDown = false; game.raw('qp_touch', 3, 0, 0, 0); }
  });
  stage.addEventListener('contextmenu', (e) => e.preventDefault());

  const key = (down) => (e) => {
    if (e.target instanceof HTMLInputElement) return;
    for (const h of game.hooks) if (h.onKey?.(e, down)) { e.preventDefault(); return; }
    const code = e.key === 'Escape' ? 27 : e.key === ' ' ? 32 : 0;
    if (!code) return;
    // Space presses a focused button, except where it is the screen's own key.
    if (code === 32 && e.target instanceof HTMLButtonElement && !world.querySelector('.space-key')) return;
    e.preventDefault();
    game.raw('qp_key', code, down ? 1 : 0);
  };
  window.addEventListener('keydown', key(true));
  window.addEventListener('keyup', key(false));

  // The phone's back button: one history entry that we keep putting back.
  history.replaceState({ qp: 'base' }, '');
  history.pushState({ qp: 'game' }, '');
  window.addEventListener('popstate', () => {
    if (game.hooks.some((h) => h.onBack?.())) { history.pushState({ qp: 'game' }, ''); return; } // the page's own layer closes
    game.raw('qp_key', 27, 1);
    game.raw('qp_key', 27, 0);
    history.pushState({ qp: 'game' }, '');
  });

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') game.visible();
    else game.raw('qp_blur');
  });
  window.addEventListener('resize', fit);
  screen.orientation?.addEventListener?.('change', fit);
  window.addEventListener('orientationchange', fit);
}

// The phone's motion, in units of g along the device's axes: x right, y to
