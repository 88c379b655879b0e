// Ctrl+C while a stake is typed ends the program with "*Break*" on the last picture, as the
// native program leaves its final screen. (The native final screen: a `check` after the end
// that cannot match writes the screen it has to LINE.png.)
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const kScript = [`clock ${kClock}`, 'wait', 'key g', 'wait', 'key 1 2 3 4 5 6', 'wait', 'key g', 'wait',
                 'key p', 'wait', 'type 12', 'key ctrl-c', 'check 0000000000000000'];
const kFinal = String(kScript.length);  // the check's line number
const suite = h.browserSuite('break', kScript, 4);

test('Ctrl+C in stake entry: the final picture is the native final screen, with *Break*', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await h.keys(page, 'p');
  await page.keyboard.type('12');
  await page.keyboard.press('Control+C');
  await page.waitForFunction(() => !window.kw58.status().running);
  assert.equal((await page.evaluate(() => window.kw58.status())).status, 0);
  await h.assertPicture(suite, page, kFinal);
  assert.deepEqual(errors, []);
  await context.close();
});
