// Work for the page's idle moments: the browser's idle callback (called by
// `timeout` ms at the latest), or where there is none (Safari) a short timer
// whose deadline counts down a few milliseconds of real time.
export function whenIdle(f, timeout) {
  if (window.requestIdleCallback) return requestIdleCallback(f, { timeout });
  return setTimeout(() => {
    const end = performance.now() + 8;
    f({ didTimeout: true, timeRemaining: () => Math.max(0, end - performance.now()) });
  }, 40);
}
