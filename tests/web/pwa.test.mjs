// The menu's extras: installing the game, the iPhone's home-screen hint and
// inviting friends.
import { assert, open, button, run, scene, toMenu, dismissRateUs } from './helpers.mjs';

const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1';

async function menu(context, base) {
  const page = await open(context, base);
  await toMenu(page);
  await dismissRateUs(page);
  return page;
}

// What Chromium fires when the game may be installed; prompt() is counted.
const offer = (page) => page.evaluate(() => {
  const e = new Event('beforeinstallprompt', { cancelable: true });
  e.prompt = async () => { window.__prompts = (window.__prompts || 0) + 1; return { outcome: 'accepted' }; };
  window.__offer = e;
  dispatchEvent(e);
});

// The page as an installed app, opened from the home screen.
const asInstalled = () => {
  const real = window.matchMedia.bind(window);
  window.matchMedia = (q) => (q.includes('display-mode: standalone')
    ? { matches: true, media: q, addEventListener() {}, removeEventListener() {} } : real(q));
  Object.defineProperty(navigator, 'standalone', { value: true });
};

test('Instalar: shown while the browser offers installation, opens its prompt, gone once installed', async ({ context, base }) => {
  const page = await menu(context, base);
  const install = button(page, 'Instalar');
  assert.ok(await install.isHidden(), 'no offer, no button');
  await offer(page);
  assert.ok(await install.isVisible());
  assert.ok(await page.evaluate(() => window.__offer.defaultPrevented), 'our button stands in for the browser\'s own bar');
  await install.click();
  assert.equal(await page.evaluate(() => window.__prompts), 1);
  assert.ok(await install.isHidden(), 'a prompt is asked once');

  await offer(page); // the browser offers again later
  assert.ok(await install.isVisible());
  await button(page, 'Ruleta').click();
  await run(page, 50);
  assert.ok(await install.isHidden(), 'menu only');
  await page.keyboard.press('Escape');
  await run(page, 50);
  assert.equal(await scene(page), 'Menu');
  assert.ok(await install.isVisible(), 'back on the menu');
  await page.evaluate(() => dispatchEvent(new Event('appinstalled')));
  assert.ok(await install.isHidden(), 'installed');
  assert.equal(await page.evaluate(() => window.__prompts), 1);
});

test('Instalar never shows in the installed app', async ({ context, base }) => {
  await context.addInitScript(asInstalled);
  const page = await menu(context, base);
  await offer(page);
  assert.ok(await button(page, 'Instalar').isHidden());
});

test('the iPhone hint: on Safari in the browser only, closed once and for good', async ({ context, base }) => {
  const browser = context.browser();
  for (const [what, userAgent, installed, shown] of [
    ['iPhone, in Safari', IPHONE, false, true],
    ['iPhone, from the home screen', IPHONE, true, false],
    ['Android', undefined, false, false],
  ]) {
    const ctx = await browser.newContext({ viewport: { width: 320, height: 568 }, hasTouch: true, isMobile: true, userAgent });
    try {
      if (installed) await ctx.addInitScript(asInstalled);
      const page = await menu(ctx, base);
      const hint = page.getByText('Tenela como app');
      assert.equal(await hint.isVisible(), shown, what);
      if (!shown) continue;
      assert.ok(await page.locator('#pwa-hint svg').count() >= 2, 'our drawings');
      await button(page, 'Cerrar aviso').click();
      assert.ok(await hint.isHidden(), 'closed');
      await page.reload();
      await page.waitForFunction(() => window.__qp);
      await toMenu(page);
      await dismissRateUs(page);
      assert.ok(await hint.isHidden(), 'stays closed');
    } finally {
      await ctx.close();
    }
  }
});

test('Invitá a tus amigos: shares the address, or copies it, and says what happened', async ({ context, base }) => {
  const browser = context.browser();
  for (const [what, share, clipboard, copied, says] of [
    ['shared', 'ok', 'ok', false, null],
    ['share sheet closed by the player', 'abort', 'ok', false, null],
    ['share refused', 'refuse', 'ok', true, /Copiamos la dirección/],
    ['no sharing here', 'none', 'ok', true, /Copiamos la dirección/],
    ['nothing to copy with either', 'none', 'refuse', false, /Pasales esta dirección: http:\/\/127\.0\.0\.1:\d+\/$/],
  ]) {
    const ctx = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    try {
      await ctx.grantPermissions(['clipboard-read', 'clipboard-write']);
      await ctx.addInitScript(([share, clipboard]) => {
        window.__shared = [];
        const answer = { ok: () => Promise.resolve(), abort: () => Promise.reject(new DOMException('closed', 'AbortError')),
          refuse: () => Promise.reject(new DOMException('no', 'NotAllowedError')) };
        Object.defineProperty(navigator, 'share', { configurable: true,
          value: share === 'none' ? undefined : (data) => { window.__shared.push(data); return answer[share](); } });
        if (clipboard === 'refuse') navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
      }, [share, clipboard]);
      const page = await menu(ctx, base);
      if (clipboard === 'ok') await page.evaluate(() => navigator.clipboard.writeText('antes'));
      await button(page, 'Invitá a tus amigos').click();
      await run(page, 50);
      const shared = await page.evaluate(() => window.__shared);
      if (share !== 'none') {
        assert.equal(shared.length, 1, what);
        assert.equal(shared[0].url, base, what);
        assert.match(shared[0].text, /previa/, what);
      }
      if (clipboard === 'ok') assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copied ? base : 'antes', what);
      const toast = page.locator('.pwa-toast');
      if (says) assert.match(await toast.textContent(), says, what);
      assert.equal(await toast.isVisible(), !!says, what);
      if (says) {
        await run(page, 6100);
        assert.ok(await toast.isHidden(), 'the message goes by itself');
      }
    } finally {
      await ctx.close();
    }
  }
});
