// Renders the app icons (web/icons/*.svg) to the PNG sizes browsers ask for;
// then to 16 colours, unblended (the drawing is flat colours; 16 keep its edges
// smooth at the sizes a phone shows, fewer start to step along the circle):
//   pngquant --nofs --speed 1 --ext .png --force 16 web/icons/icon-*.png
// and, losslessly: zopflipng -y --iterations=50 --filters=01234mepb FILE FILE (apt: pngquant, zopfli)
import { chromium } from 'playwright-core';
import { readFileSync } from 'node:fs';

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
// Larger sizes come from the SVG itself (the manifest's "any").
for (const [svg, sizes] of [['icon', [192]]]) {
  const markup = readFileSync(`web/icons/${svg}.svg`, 'utf8');
  for (const size of sizes) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    await page.setContent(`<style>html,body{margin:0;background:transparent}svg{width:${size}px;height:${size}px;display:block}</style>${markup}`);
    await page.screenshot({ path: `web/icons/${svg === 'icon' ? 'icon' : 'maskable'}-${size}.png`, omitBackground: true });
    await page.close();
  }
}
await browser.close();
