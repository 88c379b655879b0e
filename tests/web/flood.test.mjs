// Bad input: a flood of key events neither breaks the page nor leaves it deaf, and keys the game
// does not take change nothing.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const suite = h.browserSuite('flood', [`clock ${kClock}`, 'wait', 'snap title', 'key g', 'wait',
                                    'snap roster']);

test('10,000 key events on the title, then G still starts the game', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  // Keys the title does not take: letters, a modifier alone, keys the game never gets.
  const dropped = await page.evaluate(() => {
    const keys = [['x', 'KeyX'], ['z', 'KeyZ'], ['x', 'KeyX'], ['z', 'KeyZ'], ['Shift', 'ShiftLeft'], ['F12', 'F12'],
                  ['Dead', 'Quote'], ['Unidentified', ''], ['AltGraph', 'AltRight']];
    for (let i = 0; i < 10000; ++i) {
      const [key, code] = keys[i % keys.length];
      window.dispatchEvent(new KeyboardEvent('keydown', {key, code, bubbles: true}));
    }
    return window.kw58.debug().keysDropped;
  });
  // The page holds 4096 keys typed ahead; what comes beyond is dropped, not kept.
  assert.ok(dropped > 0, `dropped ${dropped}`);
  await h.settle(page, 60000);
  await h.assertPicture(suite, page, 'title');
  assert.equal((await page.evaluate(() => window.kw58.status())).running, true);
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'roster');
  assert.deepEqual(errors, []);
  await context.close();
});
