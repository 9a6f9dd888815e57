import { assert, open, obj, button, run, toMenu, dismissRateUs } from './helpers.mjs';
import { walk, SIZES } from './walk.mjs';
import { problemsOnScreen } from './layout-checks.mjs';

test('every screen fits every phone size, upright and sideways: text in its box, tap targets of 44 px apart and inside the safe area, text of 12 px', async ({ base, phone }) => {
  const found = [];
  for (const [width, height] of [...SIZES, ...SIZES.map(([w, h]) => [h, w])]) {
    const context = await phone({ width, height });
    await walk(context, base, async (screen, page) => {
      for (const p of await page.evaluate(problemsOnScreen)) found.push(`${width}×${height} ${screen}: ${p}`);
    }, { longRound: true });
    await context.close();
  }
  assert.deepEqual(found, [], `${found.length} layout problems:\n${found.join('\n')}`);
});

test('every La papa challenge fits its card on the smallest phone', async ({ base, phone }) => {
  const context = await phone({ width: 320, height: 568 });
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  await button(page, 'La papa').click();
  await run(page, 100);
  await button(page, '¡Prendé la mecha!').click();
  await run(page, 2500);
  const seen = new Set(), found = [];
  for (let i = 0; i < 240; i++) { // the deck holds 222 different ones
    const text = (await obj(page, 'instructionsText').textContent()).trim();
    if (!seen.has(text)) {
      seen.add(text);
      for (const p of await page.evaluate(problemsOnScreen)) if (p.includes('(instructionsText)')) found.push(p);
    }
    await button(page, '¡Hecho!').click();
    await run(page, 20);
  }
  assert.ok(seen.size >= 222, `${seen.size} seen`); // the longest ones among them
  assert.deepEqual(found, [], found.join('\n'));
});
