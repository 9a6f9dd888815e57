// The Tranqui level from the menu's switch, on the smallest phone: Yo nunca
// with Sexuales locked and saying why, its deck without a statement the marks
// leave out; La papa without such a challenge; both first screens say the
// level, and lay out as every screen must.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { assert, open, scene, button, obj, run, toMenu, dismissRateUs, layoutProblems } from './helpers.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// A list's entries (src/content/<list>.inc) with their Tranqui marks (the
// .tranqui.inc beside it: a header line, then one mark a line).
function marked(list) {
  const read = (file) => readFileSync(join(root, 'src/content', file), 'utf8').split('\n');
  const entries = read(list + '.inc').filter((l) => l.startsWith('"'))
    .map((l) => l.replace(/",\s*$/, '').slice(1).replace(/\\(["\\])/g, '$1').trim());
  const marks = read(list + '.tranqui.inc').slice(1).filter((l) => l.trim()).map((l) => l.match(/^([01]),/)?.[1]);
  assert.equal(marks.length, entries.length, list);
  return entries.map((text, i) => ({ text, kept: marks[i] === '1' }));
}

// What Tranqui may show of these lists, how many entries that is (a deck's
// pass), and what it must never show (left out, and not also the text of an
// entry it keeps).
function level(lists) {
  const all = lists.flatMap(marked);
  const kept = new Set(all.filter((e) => e.kept).map((e) => e.text));
  return { kept, pass: all.filter((e) => e.kept).length,
    unsafe: new Set(all.filter((e) => !e.kept && !kept.has(e.text)).map((e) => e.text)) };
}

const advert = (page) => page.locator('[data-ad="interstitial"]');

test('Tranqui: Yo nunca locks Sexuales and deals none left out, La papa draws none, both say the level', async ({ base, phone }) => {
  const yoNunca = level(['yonunca/barderos', 'yonunca/alcoholicos', 'yonunca/tranquilos']);
  const sexuales = level(['yonunca/sexuales']);
  assert.equal(sexuales.kept.size, 0, 'no Sexuales statement is marked for Tranqui');
  for (const s of sexuales.unsafe) if (!yoNunca.kept.has(s)) yoNunca.unsafe.add(s);
  const papa = level(['papa/retos']);
  assert.ok(yoNunca.unsafe.size > 0 && papa.unsafe.size > 0);

  const context = await phone({ width: 320, height: 568 });
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await obj(page, 'BotonNivel').click();
  await run(page, 50);
  assert.equal((await obj(page, 'BotonNivel').textContent()).trim(), '😇 Tranqui');

  // Yo nunca's first screen: the level, and Sexuales off for good.
  await button(page, 'Yo nunca').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Yo nunca intro');
  assert.ok(await obj(page, 'Nivel').isVisible());
  assert.equal((await obj(page, 'Nivel').textContent()).trim(), '😇 Tranqui');
  const locked = button(page, 'Sexuales: apagada en Tranqui');
  assert.equal(await locked.getAttribute('aria-pressed'), 'false');
  assert.match(await locked.textContent(), /Apagada en Tranqui/);
  assert.ok(await obj(page, 'Aviso').isHidden());
  await locked.click();
  await run(page, 50);
  assert.equal(await locked.getAttribute('aria-pressed'), 'false', 'a tap leaves it off');
  assert.ok(await obj(page, 'Aviso').isVisible());
  assert.match(await obj(page, 'Aviso').textContent(), /Tranqui.*Picante/);
  for (const c of ['Barderos', 'Alcohólicos', 'Tranquilos'])
    assert.equal(await button(page, c).getAttribute('aria-pressed'), 'true', c);
  assert.deepEqual(await layoutProblems(page), []);
  await page.screenshot({ path: '/tmp/qp-tranqui-yonunca-intro.png' });

  // The whole deck, one pass: every kept statement once, none left out.
  await button(page, '¡A jugar!').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Yo nunca');
  const dealt = [];
  for (let i = 0; i < yoNunca.pass; i++) {
    if (await advert(page).isVisible()) {
      await advert(page).getByRole('button', { name: 'Cerrar' }).click();
      await run(page, 50);
    }
    if (i) {
      await button(page, 'Siguiente').click();
      await run(page, 20);
    }
    dealt.push((await obj(page, 'text').textContent()).trim());
    if (i === 3) await page.screenshot({ path: '/tmp/qp-tranqui-yonunca-game.png' });
  }
  assert.deepEqual(dealt.filter((s) => yoNunca.unsafe.has(s)), [], 'left-out statements dealt');
  assert.deepEqual(new Set(dealt), yoNunca.kept);

  // La papa's start screen: the level under the bomb, gone once the fuse is lit.
  await button(page, 'Volver').click();
  await run(page, 50);
  await button(page, 'Volver').click();
  await run(page, 50);
  await button(page, 'La papa').click();
  await run(page, 100);
  assert.equal(await scene(page), 'La papa');
  assert.ok(await obj(page, 'Nivel').isVisible());
  assert.equal((await obj(page, 'Nivel').textContent()).trim(), '😇 Tranqui');
  assert.deepEqual(await layoutProblems(page), []);
  await page.screenshot({ path: '/tmp/qp-tranqui-papa.png' });
  await button(page, '¡Prendé la mecha!').click();
  await run(page, 2500);
  assert.ok(await obj(page, 'Nivel').isHidden());
  // A whole pool of challenges: each kept one, none left out.
  const drawn = [];
  for (let i = 0; i < papa.pass; i++) {
    drawn.push((await obj(page, 'instructionsText').textContent()).trim());
    await button(page, '¡Hecho!').click();
    await run(page, 20);
  }
  assert.deepEqual(drawn.filter((s) => papa.unsafe.has(s)), [], 'left-out challenges drawn');
  assert.deepEqual(new Set(drawn), papa.kept);
});
