// A whole game on the page by key presses, against the native program playing the same keys at
// the same clock: settings, brackets, a stake typed through an input method in full-width
// digits, the race, the result with its payout, the next race's board, and Q to the end.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
// Speed: "2" once slower, "1" back to 1; the colour menu opened and left. "1 - 5" (three
// rows down) wins at this clock at odds 8: 250 pays 2000.
const suite = h.browserSuite('game', [
    `clock ${kClock}`, 'wait', 'key 1 2 1 3 3', 'wait', 'snap settings', 'key g', 'wait',
    'key 1 2 3 4 5 6', 'wait', 'key g', 'wait', 'snap board',
    'key down down down p', 'wait', 'snap entry', 'type ２５０', 'key enter', 'wait', 'snap stake',
    'key g', 'wait', 'snap race_finished', 'key x', 'wait', 'snap result',
    'key g', 'wait', 'key 6 5 4 3 2 1', 'wait', 'key g', 'wait', 'snap second_board', 'key Q'], 0);

test('a whole game with an input-method stake pays what the native game pays', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  const title = await page.evaluate(() => window.kw58.picture());
  // The settings' menus act on passes without a key too, so these keys must come typed ahead
  // all at once, as the script has them.
  await h.burst(page, ['1', '2', '1', '3', '3']);
  await h.assertPicture(suite, page, 'settings');
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'board');
  assert.equal((await page.evaluate(() => window.kw58.debug())).lineEntry, false);

  await h.keys(page, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'p');
  await h.assertPicture(suite, page, 'entry');
  // Line entry: the entry field has the focus, on the entry cursor's cell.
  const state = await page.evaluate(() => ({
    lineEntry: window.kw58.debug().lineEntry,
    focused: document.activeElement.id,
  }));
  assert.deepEqual(state, {lineEntry: true, focused: 'entry'});

  // A Japanese input method composing "２５０" and committing it.
  const cdp = await context.newCDPSession(page);
  for (const text of ['２', '２５', '２５０']) {
    await cdp.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
  }
  const composing = await page.evaluate(() => {
    const field = document.getElementById('entry').getBoundingClientRect();
    return {composing: document.getElementById('entry').classList.contains('composing'),
            value: document.getElementById('entry').value, x: field.x, y: field.y};
  });
  assert.equal(composing.composing, true);
  assert.equal(composing.value, '２５０');
  await cdp.send('Input.insertText', {text: '２５０'});
  await h.keys(page, 'Enter');
  await h.assertPicture(suite, page, 'stake');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen',
               'the canvas has the keys again once line entry ends');

  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'race_finished');
  await h.keys(page, 'x');
  await h.assertPicture(suite, page, 'result');
  // The next race: its brackets, its board carrying the money on.
  await h.keys(page, 'g');
  await h.keys(page, '6', '5', '4', '3', '2', '1');
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'second_board');

  await page.keyboard.press('Shift+Q');
  await page.waitForFunction(() => !window.kw58.status().running);
  assert.deepEqual(await page.evaluate(() => window.kw58.status()), {running: false, status: 0, screen: 'none'});
  assert.equal(await page.locator('#ended').isVisible(), true, 'the page says the game ended');
  assert.equal(await page.locator('#restart').isVisible(), true, 'and offers to start again');
  assert.deepEqual(errors, []);

  // Play again: a new game in the same page (nothing loaded again), at the same title, with a
  // record of its own.
  await page.evaluate(() => { window.beforePlayAgain = true; });
  await page.locator('#restart').click();
  await page.waitForFunction(() => window.kw58.status().screen === 'title');
  await h.settle(page);
  assert.equal(await page.evaluate(() => window.beforePlayAgain), true, 'the page was not reloaded');
  assert.equal(await page.locator('#ended').isVisible(), false);
  assert.equal(h.firstDifference(h.decodePng(h.pngOfDataUrl(await page.evaluate(() => window.kw58.picture()))),
                                 h.decodePng(h.pngOfDataUrl(title))), null, 'the title again');
  const record = await page.evaluate(() => window.kw58.record());
  assert.match(record, /^# kw58 \S+ recording\n/);
  assert.doesNotMatch(record, /^key /m, 'the new game\'s record has no key of the last one');
  await h.keys(page, 'g');
  assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'roster', 'the new game takes keys');
  assert.deepEqual(errors, []);
  await context.close();
});
