import { assert, Key, contentList } from './helpers.mjs';

const ticks = () => ['Barderos', 'Sexuales', 'Alcoholicos', 'Tranquilos'].map((n) => __wk.shown(__wk.obj('Tick' + n)));

test('Yo nunca: one category deals its own statements, none twice; back keeps the choice', async ({ page }) => {
  const tranquilos = new Set(contentList('yonunca/tranquilos.inc'));
  await page.open();
  await page.toMenu();
  await page.click('Yo nunca');
  await page.untilScene('Yo nunca intro');
  for (const c of ['Barderos', 'Sexuales', 'Alcohólicos']) await page.click(c);
  assert.deepEqual(await page.js(ticks), [false, false, false, true], 'only Tranquilos ticked');

  await page.click('¡A jugar!');
  await page.untilScene('Yo nunca');
  const seen = [await page.until(() => __wk.text('text'), [], { max: 2000, what: 'the first statement' })];
  for (let i = 0; i < 5; i++) {
    await page.click('Siguiente');
    seen.push(await page.until((prev) => { const t = __wk.text('text'); return t !== prev && t; }, [seen.at(-1)], { max: 2000, what: 'the next statement' }));
  }
  for (const s of seen) assert.ok(tranquilos.has(s), `"${s}" is a Tranquilos statement`);
  assert.equal(new Set(seen).size, seen.length, seen.join(' | '));

  await page.key(Key.ESCAPE);
  await page.untilScene('Yo nunca intro');
  await page.until(`() => (${ticks})().join() === 'false,false,false,true'`, [],
    { max: 2000, what: 'the same ticks as before the game' });
  await page.click('Volver');
  await page.untilScene('Menu');
});
