// The README's pictures of the page on phones: real runs in headless Chromium (device pixel
// ratio 1, touch), played by taps at a fixed clock: the odds board upright at 390 x 844 and at
// 320 x 568, and stake entry's number pad on a phone on its side, 667 x 375.
//   node docs/web_screenshot.mjs [DIR]      (after scripts/web.sh --build-only; default docs/)
import path from 'node:path';
import * as h from '../tests/web/harness.mjs';

const kToBoard = ['g', '1', '2', '3', '4', '5', '6', 'g'];
const kShots = [
  {file: 'web-phone.png', width: 390, height: 844, taps: kToBoard},
  {file: 'web-phone-small.png', width: 320, height: 568, taps: kToBoard},
  {file: 'web-phone-side.png', width: 667, height: 375, taps: [...kToBoard, 'down', 'down', 'down', 'p', '2', '5', '0']},
];
const dir = process.argv[2] || path.join(h.sourceDir, 'docs');
const server = await h.serve();
const browser = await h.launch();
try {
  for (const shot of kShots) {
    const {page, context} = await h.openGame(browser, server.url, {query: '?clock=21:30:15.25&lang=en',
                                                                   width: shot.width, height: shot.height, touch: true});
    await h.settle(page);
    for (const key of shot.taps) {
      await page.locator(`#keys button[data-key="${key}"]`).tap();
      await h.settle(page);
    }
    const out = path.join(dir, shot.file);
    await page.screenshot({path: out});
    console.log(`wrote ${out}`);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
