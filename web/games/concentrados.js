// Browser-side help for Concentrados: on a computer without a touch screen,
// the keys 1 to 6 are fingers on the pads "Jugador 1" to "Jugador 6"; a key
// held down is a finger resting on the centre of its pad.
const KEY_FINGER = 100; // finger ids 101..106, apart from real touches

export function install(host) {
  const held = new Set();
  const lift = (n) => {
    held.delete(n);
    host.touch(2, KEY_FINGER + n, 0, 0);
  };
  host.addHooks({
    onKey(e, down) {
      if (!/^[1-6]$/.test(e.key) || e.ctrlKey || e.metaKey || e.altKey) return false;
      const n = +e.key;
      if (!down) {
        if (!held.has(n)) return false;
        lift(n);
        return true;
      }
      if (e.repeat || held.has(n)) return true; // auto-repeat is the same finger
      const pad = host.element(`Jugador ${n}`);
      if (!pad) return false;
      const [x, y] = host.centerOf(pad);
      held.add(n);
      host.touch(0, KEY_FINGER + n, x, y);
      return true;
    },
  });
  // Keys let go while the window is away never send their key-up.
  window.addEventListener('blur', () => { for (const n of [...held]) lift(n); });
}
