// Browser tests: serves build/web, runs every tests/web/*.test.mjs in
// Debian's Chromium through Playwright, prints "N passed, N failed".
import { spawn } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const port = 8700 + Math.floor(Math.random() * 200);
const site = process.env.QP_WEB ? join(root, process.env.QP_WEB) : join(root, 'build/web');
const server = spawn('python3', [join(root, 'tools/serve.py'), site, '127.0.0.1', String(port)], { stdio: 'ignore' });
await new Promise((r) => setTimeout(r, 600));

const tests = [];
export function test(name, fn) { tests.push({ name, fn }); }
globalThis.test = test;
const only = process.argv[2];
for (const f of readdirSync(here).filter((f) => f.endsWith('.test.mjs')).sort()) {
  if (!only || f.includes(only)) await import(pathToFileURL(join(here, f)).href);
}

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
const base = `http://127.0.0.1:${port}/`;
let passed = 0, failed = 0;
for (const t of tests) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const errors = [];
  const watch = (c) => c.on('page', (p) => p.on('pageerror', (e) => errors.push(e.message)));
  watch(context);
  // Further phones of other sizes, closed with the test.
  const phones = [];
  const phone = async (viewport, options = {}) => {
    const c = await browser.newContext({ viewport, hasTouch: true, isMobile: true, ...options });
    watch(c);
    phones.push(c);
    return c;
  };
  try {
    await t.fn({ context, base, errors, site, phone });
    if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    passed++;
    console.log('ok   ', t.name);
  } catch (e) {
    failed++;
    const pages = context.pages();
    if (pages.length) await pages[pages.length - 1].screenshot({ path: `/tmp/qp-fail-${failed}.png` }).catch(() => {});
    const where = (e.stack || '').split('\n').filter((l) => l.trim().startsWith('at ')).slice(0, 3);
    console.log('FAIL ', t.name, '\n     ', [e.message ?? String(e), ...where].join('\n      '));
  }
  for (const c of phones) await c.close();
  await context.close();
}
await browser.close();
server.kill();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
