// The Ruleta on the Tranqui level, as a group plays it: the level switched on
// the menu, the intro saying so, and spins that never land on a forfeit the
// level leaves out. QP_SHOTS=DIR also saves the wheel and a mild result.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { assert, open, obj, button, run, scene, toMenu, until, dismissRateUs } from './helpers.mjs';

const content = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'src', 'content', 'ruleta');
const literals = (file) => readFileSync(join(content, file), 'utf8').split('\n')
  .filter((l) => l.startsWith('"')).map((l) => JSON.parse(l.trim().replace(/,$/, '')).trim());
const marks = (file) => readFileSync(join(content, file), 'utf8').split('\n')
  .filter((l) => /^[01],/.test(l)).map((l) => l[0] === '1');

// Unsafe: the entries marked 0, and the forfeits of the kinds Tranqui replaces
// (shots, drinks into a mouth, kisses, undressing, the barquito, the ice,
// more than six sips), as the wheel writes them.
const unsafe = new Set([
  'Tomás un shot', 'tomás 2 shots', 'Reparte un shot', 'Reparte 3 shots', 'Todos toman 1 shot',
  'Te hacen un trago en la boca', 'Elige a quien le harás un trago en la boca',
  'Beso al de la derecha', 'Beso al de la izquierda', 'Chape al de la derecha', 'Elige a dos para que se besen',
  'Elige a 3 para que hagan un beso triple', 'Te quitas una prenda', 'Elige a alguien para que se saque una prenda',
  'todos se sacan una prenda', 'todos juegan una ronda de barquito peruano', 'Todos juegan a pasarse el hielo',
  'Tomás 8 tragos', 'Tomás 10 tragos', 'Reparte 8 tragos', 'Reparte 10 tragos', 'Reparte 20 tragos',
]);
for (const list of ['yo_nunca', 'calavera', 'que_prefieres', 'ppt', 'morder', 'random_sprite']) {
  const entries = literals(list + '.inc'), ok = marks(list + '.tranqui.inc');
  assert.equal(ok.length, entries.length, list);
  entries.forEach((e, i) => { if (!ok[i]) unsafe.add(e); });
}
const mild = new Set(literals('tranqui.inc'));

const slots = (page) => page.evaluate(() =>
  [...Array(8).keys()].map((k) => document.querySelector(`[data-object="Rueda"] [data-object="${k}"]`).getAttribute('aria-label')));

// Switches the menu to Tranqui, opens the Ruleta, and spins until a mild
// forfeit is the result (at least three spins); every slot seen on the way is safe.
async function playTranqui(page, shots) {
  await toMenu(page);
  await dismissRateUs(page);
  await obj(page, 'BotonNivel').click();
  await run(page, 50);
  assert.match(await obj(page, 'BotonNivel').textContent(), /Tranqui/);
  await button(page, 'Ruleta').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Ruleta intro');
  assert.ok(await obj(page, 'Nivel').isVisible());
  assert.equal((await obj(page, 'Nivel').textContent()).trim(), '😇 Tranqui');
  if (shots) await page.screenshot({ path: shots + '-intro.png' });
  await button(page, '¡Comenzar!').click();
  await run(page, 100);
  assert.equal(await scene(page), 'Ruleta');
  const seen = (await slots(page)).map((t) => t?.trim());
  if (shots) await page.screenshot({ path: shots + '-wheel.png' });
  let mildResults = 0;
  for (let spin = 0; spin < 14 && (spin < 3 || !mildResults); spin++) {
    await button(page, '¡Girar!').click();
    assert.ok(await until(page, () => obj(page, 'endCanvas').isVisible(), { max: 7000 }), 'a result');
    const result = (await obj(page, 'prenda').textContent()).trim();
    assert.ok(!unsafe.has(result), `unsafe result: ${result}`);
    if (mild.has(result)) {
      if (shots && !mildResults) await page.screenshot({ path: shots + '-mild.png' });
      mildResults++;
    }
    await button(page, 'Continuar').click();
    await run(page, 100);
    seen.push(...(await slots(page)).map((t) => t?.trim()));
  }
  assert.ok(mildResults > 0, 'a mild forfeit came up');
  for (const text of seen) assert.ok(text && !unsafe.has(text), `unsafe slot: ${text}`);
  assert.ok(seen.some((t) => mild.has(t)));
}

test('tranqui on the menu: the ruleta says so and spins only safe forfeits, big and small phones', async ({ context, base, phone }) => {
  const dir = process.env.QP_SHOTS;
  await playTranqui(await open(context, base), dir && join(dir, 'tranqui-390x844'));
  const small = await phone({ width: 320, height: 568 });
  await playTranqui(await open(small, base), dir && join(dir, 'tranqui-320x568'));
});
