import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { assert } from './helpers.mjs';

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
  const next = original.replace(/const VERSION = "[^"]*"/, 'const VERSION = "next-build"');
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
