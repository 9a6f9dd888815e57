// La noche: a night found in the browser's store, as the menu offers it and
// its screen charts it (order, numbers, colours, read as a list), kept
// through a reload; "Compartir" makes a PNG of the chart as shown; and the
// screen and the menu fit every phone, upright and sideways.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { assert, open, scene, button, obj, run, toMenu, dismissRateUs, until, layoutProblems } from './helpers.mjs';
import { SIZES } from './walk.mjs';

// The group as it sits, each with tonight's [sips, glasses of water, sips by
// game (La papa, Concentrados, Ruleta, Que soy)].
const FIVE = [
  ['Sofi', 14, 2, [5, 0, 9, 0]],
  ['Juan', 23, 0, [0, 3, 20, 0]],
  ['<b>Lu</b>😀', 1, 0, [0, 0, 0, 1]],
  ['Mariano Andrés', 9, 1, [9, 0, 0, 0]],
  ['WWWWWWWWWWWWWWWW', 14, 0, [14, 0, 0, 0]],
];
// Biggest first; Sofi and the Ws tie, and Sofi sits first.
const CHART = [
  ['Juan', '23', '', 'Juan, 23 tragos'],
  ['Sofi', '14', '💧 2', 'Sofi, 14 tragos, 2 vasos de agua'],
  ['WWWWWWWWWWWWWWWW', '14', '', 'WWWWWWWWWWWWWWWW, 14 tragos'],
  ['Mariano Andrés', '9', '💧 1', 'Mariano Andrés, 9 tragos, 1 vaso de agua'],
  ['<b>Lu</b>😀', '1', '', '<b>Lu</b>😀, 1 trago'],
];
const TWELVE = Array.from({ length: 12 }, (_, k) => ['W'.repeat(16 - k) + 'M'.repeat(k), 100 - k, k % 3, [100 - k, 0, 0, 0]]);

// The store as a phone keeps it, once (a reload finds what the game wrote):
// the players' list and a night that started `minutes` ago.
async function seed(context, group, minutes = 135) {
  await context.addInitScript(({ group, minutes }) => {
    if (location.protocol !== 'http:' || sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    const start = Math.floor(Date.now() / 1000) - minutes * 60;
    localStorage.setItem('Jugadores', '1\n' + group.map(([name], c) => `${c}\t${name}\n`).join(''));
    localStorage.setItem('Noche', `1\n${start}\n` +
      group.map(([name, sips, water, games], c) => `${c}\t${sips}\t${water}\t0\t0\t${games.join(',')}\t${name}\n`).join(''));
  }, { group, minutes });
}

async function toNight(page) {
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'La noche').click();
  await run(page, 100);
  assert.equal(await scene(page), 'La noche');
}

// The rows as shown, top to bottom: name, number, water, accessible name, and
// the bar's length and colour against the player's own.
const rows = (page) => page.locator('[data-object="Fila"]:visible').evaluateAll((els) => els.map((row) => {
  const bar = row.querySelector('[data-object="Barra"]'), water = row.querySelector('[data-object="Agua"]');
  const cs = getComputedStyle(bar), own = getComputedStyle(row).getPropertyValue('--pc');
  const probe = document.body.appendChild(document.createElement('i'));
  probe.style.color = own;
  const colour = getComputedStyle(probe).color;
  probe.remove();
  return {
    text: [row.querySelector('[data-object="Nombre"]').textContent, bar.textContent,
      water.getClientRects().length ? water.textContent : '', row.getAttribute('aria-label')],
    top: row.getBoundingClientRect().top, width: bar.getBoundingClientRect().width, own: cs.backgroundColor === colour,
  };
}));

test('La noche charts the night biggest first in each player\'s colour, read as a list, and a reload keeps it', async ({ base, phone }) => {
  const context = await phone({ width: 390, height: 844 }, { bypassCSP: true });
  await seed(context, FIVE);
  const page = await open(context, base);
  for (const visit of ['first', 'after a reload']) {
    await toNight(page);
    const shown = await rows(page);
    assert.deepEqual(shown.map((r) => r.text), CHART, visit);
    assert.ok(shown.every((r) => r.own), 'each bar in its player\'s colour');
    for (let i = 1; i < shown.length; i++) assert.ok(shown[i].top > shown[i - 1].top, 'one under the other');
    const w = shown.map((r) => r.width);
    assert.ok(w[0] > w[1] && w[1] === w[2] && w[2] > w[3] && w[3] > w[4] && w[4] > 20, `bars as long as the sips: ${w}`);
    assert.equal(await obj(page, 'MasTomo').textContent(), 'Lo que más hizo tomar: Ruleta (29\u00a0tragos)');
    assert.equal(await obj(page, 'Desde').textContent(), 'Arrancó hace 2 h 15 min');
    assert.ok(await obj(page, 'Aviso').isHidden());
    // A screen reader takes the chart as a list, a player an item, each said whole.
    assert.equal(await page.getByRole('list', { name: 'Lo que tomó cada uno' }).ariaSnapshot(),
      ['- list "Lo que tomó cada uno":', ...CHART.map(([, , , label]) => `  - listitem "${label}"`)].join('\n'));
    await page.reload();
    await page.waitForFunction(() => window.__qp);
  }
  await toNight(page);
  assert.deepEqual(await layoutProblems(page), []);
  const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  await page.evaluate(axe);
  const check = async (where) => {
    const checking = page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] })
      .then((r) => r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
    let done = false;
    checking.finally(() => { done = true; }).catch(() => {});
    while (!done) await page.clock.runFor(20); // axe waits on timers, and the page's clock moves only when told
    assert.deepEqual(await checking, [], where);
  };
  await check('the chart');
  await button(page, 'Nueva noche').click();
  await run(page, 100);
  assert.ok(await page.getByRole('dialog', { name: '¿Empezar una noche nueva?' }).isVisible());
  await check('the question');
  await button(page, 'Cancelar').click();
  await run(page, 100);
  await page.keyboard.press('Escape');
  await run(page, 100);
  assert.equal(await scene(page), 'Menu');
});

test('Nueva noche asks first, then starts afresh: the menu is as before the night', async ({ context, base }) => {
  await seed(context, FIVE);
  const page = await open(context, base);
  await toNight(page);
  await button(page, 'Nueva noche').click();
  await run(page, 100);
  assert.ok(await page.getByRole('dialog', { name: '¿Empezar una noche nueva?' }).isVisible());
  assert.ok(await button(page, 'Sí, de nuevo').evaluate((el) => el === document.activeElement), 'the answer at hand');
  await button(page, 'Cancelar').click();
  await run(page, 100);
  assert.equal((await rows(page)).length, 5, 'kept');
  await button(page, 'Nueva noche').click();
  await run(page, 100);
  await button(page, 'Sí, de nuevo').click();
  await run(page, 200);
  assert.equal(await scene(page), 'Menu');
  assert.equal(await button(page, 'La noche').count(), 0);
  assert.equal(await page.evaluate(() => localStorage.Noche), '1\n0\n');
  await page.reload();
  await page.waitForFunction(() => window.__qp);
  await toMenu(page);
  await dismissRateUs(page);
  assert.equal(await button(page, 'La noche').count(), 0, 'nor after a reload');
});

// What the page makes of the chart: the PNG's own size from its header, and
// the colour at the middle of the first bar in it. The picture is upright in
// the chart's own frame, whichever way the stage is turned on the phone.
const pictureOf = (page, file) => page.evaluate(async (file) => {
  const blob = window[file], head = new DataView(await blob.slice(0, 24).arrayBuffer());
  const png = [...new Uint8Array(head.buffer, 0, 8)].join() === '137,80,78,71,13,10,26,10';
  const chart = document.querySelector('[data-object="Grafico"]'), bar = chart.querySelector('[data-object="Barra"]');
  const r = chart.getBoundingClientRect(), long = Math.max(r.width, r.height), short = Math.min(r.width, r.height);
  const size = chart.offsetWidth >= chart.offsetHeight ? [long, short] : [short, long];
  let x = bar.offsetWidth / 2, y = bar.offsetHeight / 2;
  for (let e = bar; e !== chart; e = e.offsetParent) { x += e.offsetLeft; y += e.offsetTop; }
  const image = await createImageBitmap(blob), canvas = new OffscreenCanvas(image.width, image.height);
  const g = canvas.getContext('2d');
  g.drawImage(image, 0, 0);
  const k = image.width / chart.offsetWidth, [red, green, blue] = g.getImageData(Math.round(x * k), Math.round(y * k), 1, 1).data;
  return {
    png, name: blob.name, type: blob.type, bytes: blob.size, width: head.getUint32(16), height: head.getUint32(20),
    expected: size.map((v) => Math.round(v * devicePixelRatio)),
    bar: `rgb(${red}, ${green}, ${blue})`, barColour: getComputedStyle(bar).backgroundColor, last: window.__qpLastShare,
  };
}, file);

test('Compartir hands the phone a PNG of the chart as shown, or saves it where the phone cannot share', async ({ base, phone }) => {
  for (const [width, height, scale] of [[390, 844, 3], [844, 390, 2]]) {
    const context = await phone({ width, height }, { deviceScaleFactor: scale });
    await seed(context, FIVE);
    await context.addInitScript(() => {
      navigator.canShare = (data) => !!data.files?.length;
      navigator.share = async (data) => { window.__shared = data.files[0]; };
    });
    const page = await open(context, base);
    await toNight(page);
    await button(page, 'Compartir').click();
    assert.ok(await until(page, () => page.evaluate(() => !!window.__shared), { step: 20, max: 3000 }), 'shared');
    const p = await pictureOf(page, '__shared');
    const where = `${width}×${height}`;
    assert.ok(p.png, where);
    assert.equal(p.name, 'la-noche.png');
    assert.equal(p.type, 'image/png');
    assert.deepEqual([p.width, p.height], p.expected, `${where}: the chart's size on the screen, in the phone's pixels`);
    assert.deepEqual(p.last, { width: p.width, height: p.height, bytes: p.bytes });
    assert.ok(p.bytes > 2000, `${p.bytes} bytes`);
    assert.equal(p.bar, p.barColour, `${where}: the first bar in its colour`);
  }

  // A browser that cannot share files: the picture is saved.
  const context = await phone({ width: 390, height: 844 });
  await seed(context, FIVE);
  await context.addInitScript(() => { navigator.canShare = undefined; navigator.share = undefined; });
  const page = await open(context, base);
  await toNight(page);
  const [download] = await Promise.all([page.waitForEvent('download'), button(page, 'Compartir').click()]);
  assert.equal(download.suggestedFilename(), 'la-noche.png');
  const bytes = readFileSync(await download.path());
  assert.deepEqual([...bytes.subarray(1, 4)], [80, 78, 71]);
  assert.equal(bytes.length, (await page.evaluate(() => window.__qpLastShare)).bytes);
});

test('La noche and the menu that leads there fit every phone, upright and sideways, with five players and with twelve of the longest names', async ({ base, phone }) => {
  const found = [];
  for (const [width, height] of [...SIZES, ...SIZES.map(([w, h]) => [h, w])]) {
    for (const group of [FIVE, TWELVE]) {
      const context = await phone({ width, height });
      await seed(context, group);
      const page = await open(context, base);
      const where = `${width}×${height}, ${group.length} players`;
      await toMenu(page);
      await dismissRateUs(page);
      await run(page, 600); // the banner is up
      for (const p of await layoutProblems(page)) found.push(`${where}, menu: ${p}`);
      await toNight(page);
      assert.equal((await rows(page)).length, group.length);
      for (const p of await layoutProblems(page)) found.push(`${where}: ${p}`);
      await button(page, 'Nueva noche').click();
      await run(page, 100);
      for (const p of await layoutProblems(page)) found.push(`${where}, the question: ${p}`);
      await context.close();
    }
  }
  assert.deepEqual(found, [], `${found.length} layout problems:\n${found.join('\n')}`);
});
