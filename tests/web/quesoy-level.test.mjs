// Que soy and the night's level: the first screen says which level is on;
// in Tranqui "Zarpados +18" shows off, saying why, and is no button to press.
// Both fit the smallest phone and a tall one.
import { assert, open, scene, button, obj, run, toMenu, dismissRateUs, layoutProblems } from './helpers.mjs';

test('Que soy shows the level on its first screen, and Tranqui leaves Zarpados off', async ({ base, phone }) => {
  const found = [];
  for (const [width, height] of [[320, 568], [390, 844]]) {
    const page = await open(await phone({ width, height }), base);
    await toMenu(page);
    await dismissRateUs(page);
    for (const [level, tranqui] of [['🌶️ Picante', false], ['😇 Tranqui', true]]) {
      const where = `${width}×${height} ${level}`;
      if (tranqui) { // the menu's switch
        await obj(page, 'BotonNivel').click();
        await run(page, 50);
      }
      await button(page, 'Que soy').click();
      await run(page, 100);
      assert.equal(await scene(page), 'Que soy intro');
      assert.equal((await obj(page, 'Nivel').textContent()).trim(), level, where);
      for (const p of await layoutProblems(page)) found.push(`${where} first screen: ${p}`);
      await button(page, 'Elegir categoría').click();
      await run(page, 50);
      assert.equal(await button(page, 'Zarpados +18').isVisible(), !tranqui, where);
      assert.equal(await obj(page, 'ZarpadosNo').isVisible(), tranqui, where);
      if (tranqui) {
        assert.match(await obj(page, 'ZarpadosNo').textContent(), /Solo en Picante/);
        assert.equal(await obj(page, 'ZarpadosNo').evaluate((el) => el.closest('button')), null, 'nothing to press');
        await obj(page, 'ZarpadosNo').click();
        await run(page, 100);
        assert.equal(await scene(page), 'Que soy intro', where);
      }
      for (const p of await layoutProblems(page)) found.push(`${where} categories: ${p}`);
      await button(page, 'Volver').click();
      await run(page, 100);
      assert.equal(await scene(page), 'Menu');
    }
  }
  assert.deepEqual(found, [], found.join('\n'));
});
