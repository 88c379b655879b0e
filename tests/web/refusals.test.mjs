// A refused stake: the game only asks again (its screen as the native game's after the same
// keys), and the page's caption says why, in the page's words, until the entry is left.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const kCases = [
  {typed: 'ab', snap: 'not_a_number', reason: /not a number/},
  {typed: '-5', snap: 'below_zero', reason: /below 0/},
  {typed: '99999', snap: 'more_than_money', reason: /more than your money/},
];
const suite = h.browserSuite('refusals', [
  `clock ${kClock}`, 'wait', 'key g', 'wait', 'key 1 2 3 4 5 6', 'wait', 'key g', 'wait', 'key p', 'wait',
  ...kCases.flatMap((c) => [`type ${c.typed}`, 'key enter', 'wait', `snap ${c.snap}`]),
  'type 100', 'key enter', 'wait', 'snap stake', 'key q'], 0);

test('a refused stake: the same screen as the native game, and the caption says why', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}&lang=en`});
  await h.settle(page);
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await h.keys(page, 'p');
  for (const c of kCases) {
    await h.keys(page, ...c.typed, 'Enter');
    assert.match(await page.locator('#caption').textContent(), c.reason, c.typed);
    assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'entry');
    await h.assertPicture(suite, page, c.snap);
  }
  await h.keys(page, '1', '0', '0', 'Enter');
  await h.assertPicture(suite, page, 'stake');
  assert.match(await page.locator('#caption').textContent(), /^Odds board/, 'the board\'s own caption again');
  assert.deepEqual(errors, []);
  await context.close();
});
