// timing: a speed-1 race takes its 414 delays of 25 ms on the wall clock, 10.35 s, within 3 %.
// An end-to-end figure of the page's pacing in a real browser (the page's own delay
// bookkeeping: from the first delay's start to the last one's end).
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import * as h from './harness.mjs';

let server;
let browser;

before(async () => {
  server = await h.serve();
  browser = await h.launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('timing: a speed-1 race lasts 414 x 25 ms within 3 %', async () => {
  const {page, context} = await h.openGame(browser, server.url, {query: '?clock=21:30:15.25'});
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
  const ratio = (pacing.lastEnd - pacing.firstStart) / pacing.nominalMs;
  const late = pacing.lateMs.reduce((a, b) => a + b, 0);
  assert.ok(Math.abs(ratio - 1) <= 0.03,
            `wall / nominal ${ratio.toFixed(4)}; the delays ended ${late.toFixed(1)} ms late in all, ` +
            `the latest by ${Math.max(...pacing.lateMs).toFixed(1)} ms`);
  // Measured from outside too: the race cannot have been shorter than its delays.
  assert.ok(outside >= 10350, `the race took ${outside} ms seen from the test`);
  await context.close();
});
