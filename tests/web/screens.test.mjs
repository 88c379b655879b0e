// The page draws what the native program draws: the title, the roster and an odds board at a
// fixed clock, compared pixel for pixel with the snapshots of `kw58 --script`, both as the
// page's picture() and as the canvas shows it with square pixels at twice the size.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const suite = h.browserSuite('screens', [
    `clock ${kClock}`, 'wait', 'snap title', 'key g', 'wait', 'snap roster',
    'key 1 2 3 4 5 6', 'wait', 'key g', 'wait', 'snap board'], 3);

// The canvas element as the browser shows it.
async function shownCanvas(page) {
  return h.decodePng(await page.locator('#screen').screenshot());
}

test('title, roster and odds board equal the native snapshots', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  await h.assertPicture(suite, page, 'title');
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'roster');
  // The pass after the sixth choice loses its key: G once the start wait is up.
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'board');
  assert.deepEqual(errors, []);
  await context.close();
});

test('square pixels at twice the size show each pixel as a sharp 2 x 2 block', async () => {
  // 1280 x 800 for the picture: the keys hidden, the window as large as that needs.
  const {page, context} = await h.openGame(suite.browser, suite.server.url,
                                           {query: `?clock=${kClock}&square=1`, keysShown: false});
  await h.fitStage(page, 1280, 800);
  await h.settle(page);
  const expected = h.repeatPicture(h.nativeSnapshot(suite.native.dir, 'title'), 2);
  assert.equal(h.firstDifference(await shownCanvas(page), expected), null);
  await context.close();
});

test('4:3 repeats whole rows and mixes only the two rows that meet', async () => {
  // 1280 x 960: columns doubled exactly; rows tripled to 1200 and shrunk to 960.
  const {page, context} = await h.openGame(suite.browser, suite.server.url,
                                           {query: `?clock=${kClock}`, keysShown: false});
  await h.fitStage(page, 1280, 960);
  await h.settle(page);
  const shown = await shownCanvas(page);
  assert.equal(shown.width, 1280);
  assert.equal(shown.height, 960);
  const source = h.nativeSnapshot(suite.native.dir, 'title');
  const bad = [];
  for (let y = 0; y < shown.height && bad.length < 5; ++y) {
    // The output row's centre in the repeated picture, and the source rows it can touch.
    const centre = (y + 0.5) * 1200 / 960 - 0.5;
    const rows = new Set([Math.floor(centre), Math.ceil(centre)].map((r) => Math.floor(Math.min(Math.max(r, 0), 1199) / 3)));
    for (let x = 0; x < shown.width; x += 2) {
      const o = (y * shown.width + x) * 3;
      // Every column pair is one source column: both pixels alike.
      const p = shown.rgb.subarray(o, o + 3);
      const q = shown.rgb.subarray(o + 3, o + 6);
      if (p.some((v, i) => v !== q[i])) {
        bad.push(`row ${y} column ${x}: ${[...p]} beside ${[...q]}`);
        break;
      }
      // Each channel lies between the source rows it comes from: no blur from further away.
      const values = [...rows].map((r) => source.rgb.subarray((r * 640 + x / 2) * 3, (r * 640 + x / 2) * 3 + 3));
      for (let c = 0; c < 3; ++c) {
        const lo = Math.min(...values.map((v) => v[c]));
        const hi = Math.max(...values.map((v) => v[c]));
        if (p[c] < lo - 1 || p[c] > hi + 1) {
          bad.push(`row ${y} column ${x}: ${[...p]} outside source rows ${[...rows]}`);
          break;
        }
      }
    }
  }
  assert.deepEqual(bad, []);
  await context.close();
});
