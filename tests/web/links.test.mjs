// The group's own cards in a link: made on one phone, opened on another (a
// fresh profile, online or offline), asked about once on the menu and kept
// only on "Guardar"; a broken link says why and leaves the store alone.
import { deflateRawSync } from 'node:zlib';
import { assert, open, scene, button, obj, run, until, toMenu, dismissRateUs, layoutProblems } from './helpers.mjs';

const b64 = (bytes) => Buffer.from(bytes).toString('base64url');
const link = (base, bytes, mark = 'c1') => `${base}#${mark}.${b64(deflateRawSync(bytes))}`;
const payload = (kind, name, items) => `QP1\n${kind}\n${name}\n${items.length}\n${items.map((i) => i + '\n').join('')}`;
const words = (n) => Array.from({ length: n }, (_, i) => `Profe ${i + 1}`);
const stored = (page) => page.evaluate(() => ({ ...localStorage }));
const dialogLine = (page) => obj(page, 'Link').locator('[data-object="Texto"]:visible').textContent();

// A fresh phone opening `url`: past the splash and the 18+ question, on the menu.
async function opened(ctx, url, seed = {}) {
  await ctx.addInitScript((seed) => {
    try {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [k, v] of Object.entries(seed)) localStorage.setItem(k, v);
    } catch { /* a blank page */ }
  }, seed);
  const page = await ctx.newPage();
  await page.clock.install();
  await page.goto(url);
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  await until(page, () => obj(page, 'Link').isVisible(), { max: 2000 });
  return page;
}

async function shot(page, name) {
  const { width, height } = page.viewportSize();
  await page.screenshot({ path: `/tmp/qp-link-${name}-${width}x${height}.png` });
  assert.deepEqual(await layoutProblems(page), [], name);
}

test('a deck and Mis frases travel by link to a fresh phone, kept only on Guardar', async ({ context, base, phone }) => {
  // The sending phone: the page's own link maker for a deck, and Mis frases' "Compartir".
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await context.addInitScript(() => {
    Object.defineProperty(navigator, 'share', { configurable: true, value: undefined });
    try { localStorage.setItem('Personalizados', 'Canté en un bondi#Mentí en un examen#'); } catch { /* a blank page */ }
  });
  const page = await open(context, base);
  const deck = payload('mazo', 'Profes del colegio', words(42));
  const deckLink = await page.evaluate(async (p) => (await import(new URL('link.js', location.href))).makeLink(p), deck);
  assert.match(deckLink, new RegExp(`^${base.replace(/\./g, '\\.')}#c1\\.[\\w-]+$`));
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'Yo nunca').click();
  await run(page, 50);
  await button(page, 'Mis frases').click();
  await run(page, 50);
  assert.equal(await scene(page), 'CreateYN');
  assert.deepEqual(await layoutProblems(page), []);
  await button(page, 'Compartir').click();
  await run(page, 50);
  await page.waitForFunction(() => window.__qpLastLink);
  const phrasesLink = await page.evaluate(() => window.__qpLastLink);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), phrasesLink);
  assert.match(await page.locator('.link-toast').textContent(), /^Link copiado/);
  assert.equal(await page.locator('.link-toast').getAttribute('role'), 'status');

  // The receiving phone, a deck of its own by that name already.
  for (const viewport of [{ width: 390, height: 844 }, { width: 320, height: 568 }]) {
    const ctx = await phone(viewport);
    const mine = '1\nProfes del colegio\n' + Array.from({ length: 10 }, (_, i) => `\tMío ${i}\n`).join('');
    const other = await opened(ctx, deckLink, { MisPalabras: mine, Personalizados: 'mentí en un EXAMEN#' });
    assert.equal(await other.evaluate(() => location.href), base, 'the link is off the address');
    assert.ok(await obj(other, 'Link').isVisible(), 'asked on the menu');
    assert.equal(await dialogLine(other), 'Mazo «Profes del colegio», 42 palabras');
    assert.equal((await stored(other)).MisPalabras, mine, 'nothing kept before Guardar');
    await shot(other, 'deck');
    await button(other, 'Guardar').click();
    await run(other, 50);
    assert.equal(await dialogLine(other), '«Profes del colegio (2)» ya está en tus mazos.');
    assert.equal((await stored(other)).MisPalabras,
      mine + 'Profes del colegio (2)\n' + words(42).map((w) => `\t${w}\n`).join(''));
    await shot(other, 'saved');
    await button(other, 'Entendido').click();
    await run(other, 50);
    assert.ok(await obj(other, 'Link').isHidden());
    if (viewport.width !== 390) continue;
    // A reload does not ask again; the statements join the ones this phone has.
    await other.reload();
    await other.waitForFunction(() => window.__qp);
    await toMenu(other);
    await dismissRateUs(other);
    await run(other, 500);
    assert.ok(await obj(other, 'Link').isHidden(), 'asked once');
    await other.goto(phrasesLink);
    await other.waitForFunction(() => window.__qp);
    await toMenu(other);
    await dismissRateUs(other);
    assert.equal(await dialogLine(other), 'Yo nunca: 2 frases');
    await button(other, 'Guardar').click();
    await run(other, 50);
    assert.equal(await dialogLine(other), '¡Listo! Sumaste 1 frase a Mis frases.');
    assert.equal((await stored(other)).Personalizados, 'mentí en un EXAMEN#Canté en un bondi#');
  }
});

test('broken links are refused with their line and the store left as it was', async ({ phone, base }) => {
  const deck = payload('mazo', 'Profes', words(10));
  const good = b64(deflateRawSync(deck));
  const altered = good.slice(0, 20) + (good[20] === 'A' ? 'B' : 'A') + good.slice(21);
  const damaged = 'El link está dañado: pedí que te lo manden de nuevo.';
  const tooBig = 'Este link trae demasiado para abrirlo.';
  const cases = [
    ['cut', `c1.${good.slice(0, good.length >> 1)}`, damaged],
    ['one character altered', `c1.${altered}`, null],
    ['not base64url', `c1.${good.slice(0, 8)}+/${good.slice(10)}`, damaged],
    ['a base64url length that cannot be', `c1.${good}A`, damaged],
    ['nothing after the mark', 'c1.', damaged],
    ['a valid deflate of garbage', `c1.${b64(deflateRawSync('hola, ¿qué tal?'))}`, 'Este link no es de ¿Qué pinta?'],
    ['over 32 KB inflated', `c1.${b64(deflateRawSync(deck.padEnd(32769, 'x')))}`, tooBig],
    ['a bomb', `c1.${b64(deflateRawSync(Buffer.alloc(50 << 20)))}`, tooBig],
    ['a later link', `c2.${good}`, 'Este link es de una versión más nueva del juego: actualizalo y abrilo de nuevo.'],
    ['a later payload', `c1.${b64(deflateRawSync(deck.replace('QP1', 'QP2')))}`,
      'Este link es de una versión más nueva del juego: actualizalo y abrilo de nuevo.'],
    ['markup', `c1.${b64(deflateRawSync(deck.replace('Profe 3', '<b>3</b>')))}`, 'El link trae < o >, que no se pueden usar.'],
    ['a control character', `c1.${b64(deflateRawSync(deck.replace('Profe 3', 'Profe\u00073')))}`,
      'El link trae caracteres invisibles que no se pueden usar.'],
    ['not UTF-8', `c1.${b64(deflateRawSync(Buffer.concat([Buffer.from(deck.slice(0, -2)), Buffer.from([0xc3, 0x28, 10])])))}`,
      'El link trae letras que no se pueden leer: pedí que te lo manden de nuevo.'],
    ['a lone UTF-16 half', `c1.${b64(deflateRawSync(Buffer.concat([Buffer.from(deck.slice(0, -2)), Buffer.from([0xed, 0xa0, 0x80, 10])])))}`,
      'El link trae letras que no se pueden leer: pedí que te lo manden de nuevo.'],
    ['a deck of nine', `c1.${b64(deflateRawSync(payload('mazo', 'Profes', words(9))))}`,
      'Un mazo tiene que tener de 10 a 300 palabras.'],
  ];
  const seed = { MisPalabras: '1\nProfes\n' + words(10).map((w) => `\t${w}\n`).join(''), Personalizados: 'Canté en un bondi#', Mayor18: '1' };
  const ctx = await phone({ width: 390, height: 844 });
  for (const [what, hash, line] of cases) {
    const page = await opened(ctx, `${base}?nosw&adload=0.5&adfail=0#${hash}`, seed);
    const before = await stored(page);
    assert.ok(await obj(page, 'Link').isVisible(), what);
    assert.equal(await page.evaluate(() => location.hash), '', what);
    if (line) assert.equal(await dialogLine(page), line, what);
    else assert.ok((await dialogLine(page)).length > 10, what);
    assert.ok(await button(page, 'Guardar').isHidden(), what);
    if (what === 'cut') await shot(page, 'refused');
    await button(page, 'Entendido').click();
    await run(page, 50);
    assert.ok(await obj(page, 'Link').isHidden(), what);
    const after = await stored(page);
    for (const k of ['MisPalabras', 'MisRuletas', 'Personalizados']) assert.equal(after[k], before[k], `${what}: ${k}`);
    assert.equal(after.MisPalabras, seed.MisPalabras, what);
    await page.close();
  }
  const small = await phone({ width: 320, height: 568 });
  await shot(await opened(small, `${base}?nosw#c1.${good.slice(0, 30)}`, seed), 'refused');
});

test('a link opens offline once the game is installed', async ({ phone, base }) => {
  const ctx = await phone({ width: 390, height: 844 });
  const page = await ctx.newPage();
  await page.goto(base + '?adload=0.5&adfail=0');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  await page.close();
  await ctx.setOffline(true);
  const wheel = payload('ruleta', 'Previa', ['Tomá dos', 'Elegí quién toma', 'Cantá algo']);
  const offline = await opened(ctx, link(base, wheel));
  assert.equal(await dialogLine(offline), 'Ruleta «Previa», 3 prendas');
  await button(offline, 'Guardar').click();
  await run(offline, 50);
  assert.equal((await stored(offline)).MisRuletas, '1\nPrevia\n\tTomá dos\n\tElegí quién toma\n\tCantá algo\n');
});
