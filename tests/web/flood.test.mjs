// Bad input: a flood of key events neither breaks the page nor leaves it deaf. Keys the screen
// does not take are left to the browser and never reach the game; a flood of keys it does take
// is held up to the page's limit and the rest dropped.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const suite = h.browserSuite('flood', [`clock ${kClock}`, 'wait', 'snap title', 'key g', 'wait',
                                       'key 1 1 1 1 1 1', 'wait', 'key g', 'wait', 'snap board']);

// Sends `count` keydown events cycling through `keys` ([key, code] pairs) at the focused
// element; returns how many the page kept from the browser.
function flood(page, keys, count) {
  return page.evaluate(({keys, count}) => {
    let prevented = 0;
    for (let i = 0; i < count; ++i) {
      const [key, code] = keys[i % keys.length];
      const e = new KeyboardEvent('keydown', {key, code, bubbles: true, cancelable: true});
      document.activeElement.dispatchEvent(e);
      if (e.defaultPrevented) ++prevented;
    }
    return prevented;
  }, {keys, count});
}

test('10,000 keys the title does not take, then 10,000 that the roster takes', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  const untaken = [['x', 'KeyX'], ['z', 'KeyZ'], ['Shift', 'ShiftLeft'], ['F12', 'F12'],
                   ['Dead', 'Quote'], ['Unidentified', ''], ['AltGraph', 'AltRight'], ['Tab', 'Tab']];
  assert.equal(await flood(page, untaken, 10000), 0, 'not one kept from the browser');
  assert.equal((await page.evaluate(() => window.kw58.debug())).typed, 0, 'none queued');
  await h.settle(page);
  await h.assertPicture(suite, page, 'title');

  await h.keys(page, 'g');
  assert.equal(await flood(page, [['1', 'Digit1']], 10000), 10000);
  // The page holds 4096 keys typed ahead; what comes beyond is dropped, not kept.
  const dropped = (await page.evaluate(() => window.kw58.debug())).keysDropped;
  assert.ok(dropped > 0, `dropped ${dropped}`);
  await h.settle(page, 60000);
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'board');
  assert.deepEqual(errors, []);
  await context.close();
});
