// Two tabs of the page at once: the later one keeps its game and the earlier one plays on
// unkept, so the stored record is never a mix of the two.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const suite = h.browserSuite('two-tabs', []);

const stored = (page) => page.evaluate(() => {
  const meta = JSON.parse(localStorage.getItem('kw58.kept.meta'));
  let text = '';
  for (let n = 0; n < meta.chunks; ++n) text += localStorage.getItem('kw58.kept.chunk.' + n);
  return text;
});

test('the tab that starts its game last keeps it; the first plays on unkept, with a notice', async () => {
  const {page: first, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: '?lang=en'});
  try {
    await h.settle(first);
    await h.keys(first, 'g');
    await h.keys(first, '1', '2');
    assert.equal(await stored(first), await first.evaluate(() => window.kw58.record()), 'the first tab keeps its game');

    const second = await context.newPage();
    second.on('pageerror', (error) => errors.push(String(error)));
    await second.goto(suite.server.url + '?lang=en');
    await second.locator('#new-game').waitFor({state: 'visible'});
    await Promise.all([second.waitForEvent('load'), second.locator('#new-game').click()]);
    await second.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
    await h.settle(second);
    await h.keys(second, 'g');
    await h.keys(second, '6');

    await h.keys(first, '3', '4');
    await first.locator('#keeping').waitFor({state: 'visible'});
    assert.match(await first.locator('#keeping').textContent(), /^Another tab of this page now keeps its game/);
    assert.equal(await stored(second), await second.evaluate(() => window.kw58.record()),
                 'the storage holds the second tab\'s game alone');
    assert.match(await first.evaluate(() => window.kw58.record()), /^key 4$/m, 'the first tab plays on');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
