import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { assert, button, dismissRateUs, run, scene, toMenu } from './helpers.mjs';

// A new build takes over on the next visit, whole: while a page of the old
// build is open it keeps the old files; once it is closed, the next visit
// runs the new build and the old cache is gone.
test('a new build replaces the cached one on the next visit', async ({ context, base, site }) => {
  const keys = (page) => page.evaluate(() => caches.keys());
  const poll = async (check, what) => {
    for (let i = 0; i < 150; i++) {
      if (await check()) return;
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error('timed out waiting for ' + what);
  };
  const page1 = await context.newPage();
  await page1.goto(base);
  await page1.evaluate(() => navigator.serviceWorker.ready);
  await page1.reload();
  await page1.waitForFunction(() => navigator.serviceWorker.controller);
  const [oldCache] = await keys(page1);
  assert.match(oldCache, /^quepinta-/);

  // The next build is deployed: only its version differs here.
  const file = join(site, 'sw.js');
  const original = readFileSync(file, 'utf8');
  const next = original.replace(/\bVERSION ?= ?"[^"]*"/, 'VERSION="next-build"');
  assert.notEqual(next, original);
  writeFileSync(file, next);
  try {
    await page1.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await poll(() => page1.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting), 'the new build to install');
    const both = (await keys(page1)).sort();
    assert.deepEqual(both, [oldCache, 'quepinta-next-build'].sort(), JSON.stringify(both));
    assert.ok(await page1.evaluate(async () => (await fetch('app.js')).ok), 'the open page still gets its files');
    await page1.close();

    const page2 = await context.newPage();
    await page2.goto(base);
    await poll(async () => (await keys(page2)).join() === 'quepinta-next-build', 'the old cache to go');
    await page2.waitForFunction(() => window.__qp);
    assert.ok(await page2.evaluate(() => navigator.serviceWorker.controller !== null));
  } finally {
    writeFileSync(file, original);
  }
});

// A new build waiting while a page is open: the menu offers it (a game screen
// never does), and taking it reloads the page once onto the new build with
// everything stored as it was.
test('a waiting build is offered on the menu only; Actualizar moves the page onto it and keeps what is stored', async ({ context, base, site }) => {
  await context.addInitScript(() => { try { sessionStorage.loads = String(+(sessionStorage.loads || 0) + 1); } catch {} });
  const page = await context.newPage();
  await page.goto(base + '?adload=0.5&adfail=0');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.clock.install();
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller && window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  const notice = page.getByText('Hay una versión nueva');
  assert.ok(await notice.isHidden(), 'nothing to offer yet');

  // The players write a statement of their own and stay on that screen.
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, 'Mis frases').click();
  await run(page, 50);
  await page.getByRole('textbox', { name: 'Tu frase' }).fill('Me colé en un casamiento');
  await button(page, 'Agregar').click();
  await run(page, 50);
  const stored = await page.evaluate(() => ({ ...localStorage }));
  assert.match(stored.Personalizados, /Me colé en un casamiento#/);

  const files = ['sw.js', 'index.html'].map((f) => [join(site, f), readFileSync(join(site, f), 'utf8')]);
  const [[swFile, sw], [pageFile, html]] = files;
  writeFileSync(swFile, sw.replace(/\bVERSION ?= ?"[^"]*"/, 'VERSION="next-build"'));
  writeFileSync(pageFile, html.replace('<head>', '<head>\n<meta name="build" content="next">'));
  try {
    // Until the new build has installed, as the page itself hears it.
    await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      await reg.update();
      const worker = reg.installing || reg.waiting;
      if (worker.state !== 'installed') {
        await new Promise((ok) => worker.addEventListener('statechange', () => worker.state === 'installed' && ok()));
      }
    });
    await run(page, 100);
    assert.equal(await scene(page), 'CreateYN');
    assert.ok(await notice.isHidden(), 'no notice on a game screen');

    await button(page, 'Volver').click();
    await run(page, 50);
    await page.keyboard.press('Escape');
    await run(page, 50);
    assert.equal(await scene(page), 'Menu');
    assert.ok(await notice.isVisible(), 'the menu offers the new build');
    assert.equal(await page.locator('meta[name="build"]').count(), 0, 'still the old build');

    // A second page of the old build, on its menu too.
    const other = await context.newPage();
    await other.clock.install();
    await other.goto(base + '?adload=0.5&adfail=0');
    await other.waitForFunction(() => window.__qp);
    await toMenu(other);
    await dismissRateUs(other);
    assert.ok(await other.getByText('Hay una versión nueva').isVisible(), 'every open menu offers it');

    const before = await page.evaluate(() => ({ ...localStorage }));
    assert.equal(before.Personalizados, stored.Personalizados);
    const reloaded = page.waitForEvent('load');
    await button(page, 'Actualizar').click();
    await reloaded;
    await page.waitForFunction(() => window.__qp);
    await new Promise((r) => setTimeout(r, 500)); // a second reload would land here
    assert.equal(await page.evaluate(() => sessionStorage.loads), '3', 'reloaded once');
    assert.equal(await page.locator('meta[name="build"]').count(), 1, 'the page is the new build');
    assert.deepEqual(await page.evaluate(() => caches.keys()), ['quepinta-next-build']);
    const now = await page.evaluate(() => ({ ...localStorage }));
    assert.deepEqual({ ...now, LaunchCount: undefined }, { ...before, LaunchCount: undefined }, 'stored data kept');
    assert.equal(+now.LaunchCount, +before.LaunchCount + 1, 'the reload counts as a launch');
    await toMenu(page);
    assert.ok(await notice.isHidden(), 'nothing left to offer');

    // The other page runs on the old build until its player moves it over.
    assert.equal(await other.locator('meta[name="build"]').count(), 0, 'the other page was left alone');
    assert.ok(await other.getByText('Hay una versión nueva').isVisible(), 'and still offers the new build');
    const otherReloaded = other.waitForEvent('load');
    await button(other, 'Actualizar').click();
    await otherReloaded;
    assert.equal(await other.locator('meta[name="build"]').count(), 1, 'the other page is on the new build');
  } finally {
    for (const [f, text] of files) writeFileSync(f, text);
  }
});
