// WebKit checks: serves the built site and plays the main path of every game
// in WebKit (WebKitGTK's MiniBrowser through WebKitWebDriver), one fresh
// browser per test, in real time. Run it under an X server (make test-webkit
// uses xvfb-run). Prints "N passed, N failed"; every run is time-bounded and
// ends the driver, the browsers and the server it started.
//   node tests/web/webkit/run.mjs [part of a test file's name]
// QP_WEB: the built site (build/web); QP_MINIBROWSER: the browser binary;
// QP_WK_TIMEOUT: seconds for the whole run (600).
import { spawn } from 'node:child_process';
import { existsSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import wd from 'selenium-webdriver';
import { Page, sleep } from './helpers.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..', '..');
const site = join(root, process.env.QP_WEB || 'build/web');
const TEST_LIMIT = 120000; // one test, once its browser is up
const START_LIMIT = 40000; // one browser's start
const started = Date.now();
const children = [];

function die(message) {
  console.error('webkit: ' + message);
  cleanup();
  process.exit(2);
}

function cleanup() {
  for (const c of children) {
    if (c.exitCode !== null || c.signalCode !== null) continue;
    try { process.kill(-c.pid, 'SIGKILL'); } catch { try { c.kill('SIGKILL'); } catch { /* gone */ } }
  }
}
process.on('exit', cleanup);
for (const sig of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(sig, () => die(`stopped by ${sig}`));
const deadline = +(process.env.QP_WK_TIMEOUT || 600);
setTimeout(() => die(`the whole run took over ${deadline} s; stopped`), deadline * 1000).unref();

// ---- What the run needs ----------------------------------------------------------

function findMiniBrowser() {
  for (const arch of readdirSync('/usr/lib')) {
    for (const v of ['webkit2gtk-4.1', 'webkit2gtk-4.0']) {
      const p = join('/usr/lib', arch, v, 'MiniBrowser');
      if (existsSync(p)) return p;
    }
  }
  return null;
}
const miniBrowser = process.env.QP_MINIBROWSER || findMiniBrowser();
if (!miniBrowser || !existsSync(miniBrowser))
  die('no MiniBrowser found (Debian package libwebkit2gtk-4.1-0, installed with webkit2gtk-driver: make deps)');
if (!process.env.DISPLAY) die('no X display: run it under xvfb-run (make test-webkit does)');
if (!existsSync(join(site, 'index.html'))) die(`no built site in ${site}: make web`);

const freePort = () => new Promise((resolve, reject) => {
  const s = createServer();
  s.once('error', reject);
  s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
});

// Starts a helper process in its own process group, so that ending it ends
// whatever it started (the driver's browsers and their web processes).
function start(cmd, args, name) {
  const c = spawn(cmd, args, { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  c.log = '';
  c.stderr.on('data', (d) => { c.log = (c.log + d).slice(-4000); });
  c.once('error', (e) => die(`cannot start ${name} (${cmd}): ${e.message}`));
  children.push(c);
  return c;
}

async function waitFor(url, proc, name, ms = 10000) {
  for (const t0 = Date.now(); Date.now() - t0 < ms; await sleep(100)) {
    if (proc.exitCode !== null) die(`${name} exited (${proc.exitCode}): ${proc.log.trim()}`);
    try { if ((await fetch(url)).ok) return; } catch { /* not up yet */ }
  }
  die(`${name} did not answer on ${url} within ${ms} ms: ${proc.log.trim()}`);
}

// Serves a site on a port of its own; the service worker check takes one down.
async function serve(dir = site) {
  const port = await freePort();
  const proc = start('python3', [join(root, 'tools/serve.py'), dir, '127.0.0.1', String(port)], 'the web server');
  await waitFor(`http://127.0.0.1:${port}/`, proc, 'the web server');
  return { base: `http://127.0.0.1:${port}/`, stop: () => { try { process.kill(-proc.pid, 'SIGKILL'); } catch { /* gone */ } } };
}

const server = await serve();
const driverPort = await freePort();
const driver = start('WebKitWebDriver', [`--port=${driverPort}`], 'WebKitWebDriver (Debian package webkit2gtk-driver: make deps)');
await waitFor(`http://127.0.0.1:${driverPort}/status`, driver, 'WebKitWebDriver');

// ---- Tests ------------------------------------------------------------------------

const tests = [];
globalThis.test = (name, fn) => tests.push({ name, fn });
const only = process.argv[2];
for (const f of readdirSync(here).filter((f) => f.endsWith('.test.mjs')).sort()) {
  if (!only || f.includes(only)) await import(pathToFileURL(join(here, f)).href);
}

const within = (ms, what, promise) => {
  let timer;
  return Promise.race([promise, new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} took over ${ms / 1000} s`)), ms);
  })]).finally(() => clearTimeout(timer));
};

async function newBrowser() {
  const session = await new wd.Builder().usingServer(`http://127.0.0.1:${driverPort}`).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
  }).build();
  await session.manage().setTimeouts({ script: 60000, pageLoad: 30000, implicit: 0 });
  await session.manage().window().setRect({ width: 390, height: 900 }); // a phone's shape, as near as it goes
  return session;
}

// A browser's start now and then hangs on a loaded machine (the driver waits on
// the last browser's exit, or the web process is slow to come up): a start that
// takes over START_LIMIT is given up (its session, should it come, is closed)
// and tried again, once.
async function startBrowser() {
  for (let attempt = 1; ; attempt++) {
    const pending = newBrowser();
    try {
      return await within(START_LIMIT, 'starting MiniBrowser', pending);
    } catch (e) {
      pending.then((s) => s.quit()).catch(() => {});
      if (attempt === 2 || driver.exitCode !== null) throw e;
      console.log('      (MiniBrowser did not start within', START_LIMIT / 1000, 's; trying again)');
    }
  }
}

let passed = 0, failed = 0;
for (const t of tests) {
  const t0 = Date.now();
  let session = null;
  try {
    session = await startBrowser();
    await within(TEST_LIMIT, 'the test', (async () => {
      const page = new Page(session, server.base);
      await t.fn({ page, session, serve });
      const errors = await page.errors().catch(() => []);
      if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    })());
    passed++;
    console.log('ok   ', t.name, `(${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    const shot = `/tmp/qp-wk-fail-${failed}.png`;
    if (session) {
      await within(5000, 'the screenshot', session.takeScreenshot())
        .then((png) => { writeFileSync(shot, Buffer.from(png, 'base64')); e.message += ` [screenshot ${shot}]`; })
        .catch(() => {});
    }
    console.log('FAIL ', t.name, '\n     ', (e.stack || String(e)).split('\n').slice(0, 4).join('\n      '));
    if (driver.exitCode !== null) die(`WebKitWebDriver exited (${driver.exitCode}): ${driver.log.trim()}`);
  }
  if (session) await within(10000, 'closing MiniBrowser', session.quit()).catch(() => {});
}

cleanup();
console.log(`webkit: ${((Date.now() - started) / 1000).toFixed(1)} s in all`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed || !tests.length ? 1 : 0);
