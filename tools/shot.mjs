// Screenshots of the game at phone size, for looking at screens:
//   node tools/shot.mjs OUT_PREFIX [step ...]
// Steps: run:MS (advance the game clock), tap:NAME (press the button with
// that accessible name), obj:NAME (click the object), key:KEY, type:TEXT,
// shot (take a screenshot now), size:WxH.
import { chromium } from 'playwright-core';

const [prefix = '/tmp/shot', ...steps] = process.argv.slice(2);
const base = process.env.QP_URL || 'http://127.0.0.1:8080/?nosw';
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
let [w, h] = [390, 844];
const sizeStep = steps.find((s) => s.startsWith('size:'));
if (sizeStep) [w, h] = sizeStep.slice(5).split('x').map(Number);
const page = await browser.newPage({ viewport: { width: w, height: h }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
page.on('console', (m) => { if (m.type() === 'error') console.log('console:', m.text()); });
page.on('pageerror', (e) => console.log('pageerror:', e.message));
await page.addInitScript(() => localStorage.setItem('Mayor18', '1')); // a returning adult player
await page.clock.install();
await page.goto(base);
await page.waitForFunction(() => window.__qp);
let n = 0;
for (const s of steps) {
  const [cmd, ...rest] = s.split(':');
  const arg = rest.join(':');
  if (cmd === 'run') await page.clock.runFor(+arg);
  else if (cmd === 'tap') await page.getByRole('button', { name: arg, exact: true }).first().click();
  else if (cmd === 'obj') await page.locator(`[data-object="${arg}"]`).first().click();
  else if (cmd === 'key') await page.keyboard.press(arg);
  else if (cmd === 'type') await page.keyboard.type(arg);
  else if (cmd === 'shot') { await page.clock.runFor(50); await page.screenshot({ path: `${prefix}-${n++}.png` }); }
}
if (!steps.includes('shot')) { await page.clock.runFor(50); await page.screenshot({ path: `${prefix}-${n++}.png` }); }
console.log('scene:', await page.locator('#stage').getAttribute('data-scene'), 'shots:', n);
await browser.close();
