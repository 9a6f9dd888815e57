import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { assert, open, obj, button, run, toMenu, dismissRateUs } from './helpers.mjs';
import { walk } from './walk.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core on every screen the walk reaches, once colour changes have run
// their course. The page's policy allows only its own scripts, so this
// phone lets the checker in.
test('axe-core finds no serious or critical accessibility violation on any screen', async ({ base, phone }) => {
  const context = await phone({ width: 390, height: 844 }, { bypassCSP: true });
  const found = [];
  let screens = 0;
  await walk(context, base, async (screen, page) => {
    screens++;
    await page.evaluate(() => Promise.all(document.getAnimations().filter((a) => a instanceof CSSTransition).map((a) => a.finished)));
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
    const checking = page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }).then((r) =>
      r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
    // axe waits on timers, and the page's clock only moves when told.
    let done = false;
    checking.finally(() => { done = true; }).catch(() => {});
    while (!done) await page.clock.runFor(20);
    for (const v of await checking) found.push(`${screen}: ${v}`);
  });
  assert.ok(screens >= 32, `${screens} screens`);
  assert.deepEqual(found, [], found.join('\n'));
});

test('Yo nunca categories say whether they are on; the bomb is named by what it shows', async ({ context, base }) => {
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Yo nunca').click();
  await run(page, 60);
  const pressed = (name) => page.getByRole('button', { name, exact: true }).getAttribute('aria-pressed');
  assert.equal(await pressed('Barderos'), 'true');
  await button(page, 'Barderos').click();
  await run(page, 60);
  assert.equal(await pressed('Barderos'), 'false');
  assert.equal(await pressed('Sexuales'), 'true');

  await page.goto(page.url());
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'La papa').click();
  await run(page, 60);
  await button(page, '¡Prendé la mecha!').click();
  await run(page, 2500);
  const bum = page.getByRole('button', { name: /^¡BUM!/ });
  assert.equal(await bum.textContent(), '¡BUM!');
  await bum.click();
  await run(page, 300);
  assert.ok(await page.getByRole('img', { name: '¡Explotó!' }).isVisible());
  assert.ok(await obj(page, 'FinalGif').isVisible());
});
