// Browser-side help for the Ruleta: Space is the wheel's key on the wheel's
// screen, whatever has the focus: it goes to the game (which restarts a spin
// while the key is held) and never presses a focused button there.
export function install(host) {
  host.addHooks({
    onKey(e, down) {
      if (host.scene !== 'Ruleta' || e.key !== ' ') return false;
      if (!e.repeat) host.key(32, down);
      return true;
    },
  });
}
