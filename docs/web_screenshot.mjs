// The README's picture of the page on a phone: a real run in headless Chromium at 390 x 844
// (device pixel ratio 1, touch), played by taps to the odds board at a fixed clock.
//   node docs/web_screenshot.mjs [OUT]      (after scripts/web.sh --build-only; default docs/web-phone.png)
import path from 'node:path';
import * as h from '../tests/web/harness.mjs';

const out = process.argv[2] || path.join(h.sourceDir, 'docs/web-phone.png');
const server = await h.serve();
const browser = await h.launch();
try {
  const {page} = await h.openGame(browser, server.url, {query: '?clock=21:30:15.25&lang=en',
                                                        width: 390, height: 844, touch: true});
  await h.settle(page);
  for (const key of ['g', '1', '2', '3', '4', '5', '6', 'g']) {
    await page.locator(`#keys button[data-key="${key}"]`).tap();
    await h.settle(page);
  }
  await page.screenshot({path: out});
  console.log(`wrote ${out}`);
} finally {
  await browser.close();
  await server.close();
}
