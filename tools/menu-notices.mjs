// Screenshots of the menu with each of its extras, at 390 × 844 and 320 × 568:
//   node tools/menu-notices.mjs [SITE_DIR] [OUT_DIR]
// install (the browser offers installation), iphone (the home-screen hint),
// update (a new build deployed while the menu is open) and copied (the
// address copied for friends). Serves a copy of the built site on a free port.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const [source = join(root, 'build/web'), outDir = join(root, 'build/screens')] = process.argv.slice(2);
const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1';
mkdirSync(outDir, { recursive: true });
const site = mkdtempSync(join(tmpdir(), 'qp-notices-'));
cpSync(source, site, { recursive: true });
const port = 8900 + Math.floor(Math.random() * 90);
const server = spawn('python3', [join(root, 'tools/serve.py'), site, '127.0.0.1', String(port)], { stdio: 'ignore' });
await new Promise((r) => setTimeout(r, 700));
const base = `http://127.0.0.1:${port}/`;
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });

try {
  for (const [w, h] of [[390, 844], [320, 568]]) {
    for (const kind of ['install', 'iphone', 'update', 'copied']) {
      const context = await browser.newContext({ viewport: { width: w, height: h }, hasTouch: true, isMobile: true,
        deviceScaleFactor: 2, userAgent: kind === 'iphone' ? IPHONE : undefined });
      await context.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
      await context.grantPermissions(['clipboard-read', 'clipboard-write']);
      const page = await context.newPage();
      page.on('pageerror', (e) => console.log('pageerror:', e.message));
      if (kind === 'update') {
        await page.goto(base + '?adload=0.4&adfail=0');
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.clock.install();
        await page.reload();
        await page.waitForFunction(() => navigator.serviceWorker.controller && window.__qp);
        await page.clock.runFor(6000);
        const sw = join(site, 'sw.js');
        writeFileSync(sw, readFileSync(sw, 'utf8').replace(/\bVERSION ?= ?"[^"]*"/, `VERSION="shot-${w}"`));
        await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await page.waitForSelector('#pwa-update:not([hidden])', { timeout: 15000 });
      } else {
        await page.clock.install();
        await page.goto(base + '?nosw&adload=0.4&adfail=0');
        await page.waitForFunction(() => window.__qp);
        await page.clock.runFor(6000);
        if (kind !== 'iphone') {
          await page.evaluate(() => { const e = new Event('beforeinstallprompt', { cancelable: true }); e.prompt = async () => ({}); dispatchEvent(e); });
        }
        if (kind === 'copied') await page.getByRole('button', { name: 'Invitá a tus amigos' }).click();
      }
      await page.clock.runFor(100);
      await page.screenshot({ path: join(outDir, `menu-${kind}-${w}x${h}.png`) });
      await context.close();
    }
  }
  console.log('menu notices in', outDir);
} finally {
  await browser.close();
  server.kill();
  rmSync(site, { recursive: true, force: true });
}
