// Shared steps of the WebKit checks. The game runs in real time here (no
// clock to drive), so every wait polls the page for a state, with a limit,
// and says what it was waiting for when the limit runs out.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import wd from 'selenium-webdriver';

export { assert };
export const { Key } = wd;
const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

// Runs `fn` (a function, or its source, run in the page) with `args`; waits
// for it if it returns a promise, and throws what it throws.
const inPage = (fn) => `const done = arguments[arguments.length - 1];
  Promise.resolve().then(() => (${fn}).apply(null, arguments[0]))
    .then((v) => done({ v }), (e) => done({ e: String((e && e.stack) || e) }));`;

// Page-side helpers, defined once per page load (see open()).
const PAGE_HELPERS = () => {
  const q = (window.__wk = {
    obj: (name) => document.querySelector(`[data-object="${CSS.escape(name)}"]`),
    shown: (el) => !!el && el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden',
    text: (name) => (q.obj(name)?.textContent ?? '').trim(),
    // A button's name as assistive technology reads it: its label, else its
    // text less the pictures marked as decoration.
    name: (el) => {
      if (el.getAttribute('aria-label')) return el.getAttribute('aria-label').trim();
      let out = '';
      const walk = (n) => {
        for (const c of n.childNodes) {
          if (c.nodeType === Node.TEXT_NODE) out += c.textContent;
          else if (c.nodeType === Node.ELEMENT_NODE && c.getAttribute('aria-hidden') !== 'true') walk(c);
        }
      };
      walk(el);
      return out.trim();
    },
    // A shown button by that name, as a player finds it.
    button: (name) => [...document.querySelectorAll('button')].find((b) => q.shown(b) && q.name(b) === name),
    errors: [],
  });
  addEventListener('error', (e) => q.errors.push(String(e.message || e)));
  addEventListener('unhandledrejection', (e) => q.errors.push('unhandled rejection: ' + String(e.reason)));
};

export class Page {
  constructor(driver, base) { this.driver = driver; this.base = base; }

  // Opens the game (real time: the splash lasts 5.2 s) and waits for its host.
  async open(query = 'nosw&adload=0.5&adfail=0', base = this.base) {
    await this.driver.get(base + (query ? '?' + query : ''));
    await this.until(() => !!window.__qp, [], { max: 15000, what: 'the game to load (window.__qp)' });
    await this.js(PAGE_HELPERS);
  }

  async js(fn, ...args) {
    const r = await this.driver.executeAsyncScript(inPage(fn), args)
      .catch((e) => { e.message += ` (running ${String(fn).slice(0, 80)})`; throw e; });
    if (r.e) throw new Error('in the page: ' + r.e);
    return r.v;
  }

  // Polls `fn(...args)` in the page every 20 ms until it returns (or resolves
  // to) something truthy (returned) or `max` ms pass (a failed assertion naming `what`).
  async until(fn, args = [], { max = 10000, what = String(fn) } = {}) {
    const script = `const [args, max] = arguments, done = arguments[arguments.length - 1];
      const f = (${fn}), t0 = performance.now();
      (function poll() {
        Promise.resolve().then(() => f.apply(null, args)).catch(() => undefined).then((v) => {
          if (v) return done({ ok: true, v });
          if (performance.now() - t0 > max) return done({ ok: false, v: v ?? null });
          setTimeout(poll, 20);
        });
      })();`;
    const r = await this.driver.executeAsyncScript(script, args, max)
      .catch((e) => { e.message += ` (waiting for ${what})`; throw e; });
    assert.ok(r.ok, `waited ${max} ms for ${what} (last: ${JSON.stringify(r.v)})`);
    return r.v;
  }

  scene() { return this.js(() => document.getElementById('stage').dataset.scene); }
  text(name) { return this.js((n) => __wk.text(n), name); }
  shown(name) { return this.js((n) => __wk.shown(__wk.obj(n)), name); }
  untilScene(s, max = 5000) { return this.until((s) => document.getElementById('stage').dataset.scene === s, [s], { max, what: `scene "${s}"` }); }
  untilShown(name, max = 5000) { return this.until((n) => __wk.shown(__wk.obj(n)), [name], { max, what: `"${name}" shown` }); }
  untilHidden(name, max = 5000) { return this.until((n) => !__wk.shown(__wk.obj(n)), [name], { max, what: `"${name}" hidden` }); }

  // Clicks a shown button through the driver (a real pointer click), and
  // waits until the tap is drawn (with the next frame, or the one after).
  async click(name) {
    // The page marks the button and the driver finds it by the mark: an
    // element handed back from a script can fail to come through whole.
    await this.until((n) => {
      const b = __wk.button(n);
      if (!b) return false;
      document.querySelectorAll('[data-wk-tap]').forEach((o) => o.removeAttribute('data-wk-tap'));
      b.setAttribute('data-wk-tap', '');
      return true;
    }, [name], { max: 5000, what: `button "${name}"` });
    try {
      await (await this.driver.findElement(wd.By.css('[data-wk-tap]'))).click();
    } catch (e) {
      e.message = `clicking "${name}" on scene ${await this.scene().catch(() => '?')}: ${e.name} ${e.message}`;
      throw e;
    }
    await this.frames();
  }

  // One key, pressed and let go.
  async key(k) { await this.driver.actions().keyDown(k).keyUp(k).perform(); }

  // The next two frames: what a new screen sets up in its first frame is drawn.
  frames() { return this.js(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))); }

  // Waits out the splash; says yes to the game for adults of a first
  // launch, and sets aside the rate-us pop-up of a third.
  async toMenu() {
    await this.untilScene('Menu', 9000);
    await this.frames();
    if (await this.shown('AvisoEdad')) await this.click('Tengo 18 o más');
    if (await this.shown('RateUsPopUp')) await this.click('Más tarde');
  }

  async errors() { return this.js(() => window.__wk?.errors ?? []); }
}

// A content list of the game, as the game's own source holds it.
export function contentList(path) {
  return readFileSync(join(root, 'src/content', path), 'utf8').split('\n')
    .filter((l) => l.startsWith('"'))
    .map((l) => l.replace(/",\s*$/, '').slice(1).replace(/\\(["\\])/g, '$1').trim());
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
