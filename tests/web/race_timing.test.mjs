// timing: a speed-1 race takes its 414 delays of 25 ms, waits them out on the wall clock (the
// test sees it take no less than their 10.35 s) and ends on the native race's last picture. How
// close to 10.35 s the page comes is a figure of bench/web/race_pacing.mjs, not a limit here.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const suite = h.browserSuite('race_timing', [
  `clock ${kClock}`, 'wait', 'key g', 'wait', 'key 1 2 3 4 5 6', 'wait', 'key g', 'wait',
  'key g', 'wait', 'snap race_finished'], 3);

test('timing: a speed-1 race waits out its 414 delays of 25 ms and ends as the native race', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await page.evaluate(() => window.kw58.debug(true));
  const before = Date.now();
  await h.keys(page, 'g');
  const outside = Date.now() - before;
  const {pacing} = await page.evaluate(() => window.kw58.debug());
  assert.equal(pacing.delays, 414);
  assert.equal(Math.round(pacing.nominalMs), 10350);
  // A lower bound that no load can break: the delays are waited, not skipped.
  assert.ok(outside >= 10350, `the race took ${outside} ms seen from the test`);
  await h.assertPicture(suite, page, 'race_finished');
  assert.deepEqual(errors, []);
  await context.close();
});
