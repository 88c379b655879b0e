// A recording opened on the page is watched there: it plays to the screen it was made at and
// stands still until a key; the player's own kept game is left as it was.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const suite = h.browserSuite('watch', []);

const picture = async (page) => h.decodePng(h.pngOfDataUrl(await page.evaluate(() => window.kw58.picture())));

test('a recording opened to watch plays to its last screen, waits for a key, and keeps no record', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: '?clock=08:15:00.50&lang=en'});
  try {
    await h.settle(page);
    await h.keys(page, 'g');
    await h.keys(page, '6', '5', '4', '3', '2', '1');
    await h.keys(page, 'g');
    assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'board');
    const recording = await page.evaluate(() => window.kw58.record());
    const board = await picture(page);

    await Promise.all([page.waitForEvent('load'),
                       page.locator('#watch-file').setInputFiles(
                           {name: 'board.kw58', mimeType: 'text/plain', buffer: Buffer.from(recording)})]);
    await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
    assert.match(await page.locator('#keeping').textContent(), /^Watching a recording/);
    await page.waitForFunction(() => window.kw58.status().screen === 'board');
    await h.settle(page);
    assert.equal(h.firstDifference(await picture(page), board), null, 'the recorded board');
    assert.equal(await page.evaluate(() => window.kw58.record()), '', 'watching records nothing');
    assert.deepEqual(await page.locator('#keys button').evaluateAll((buttons) => buttons.map((b) => b.dataset.key)),
                     ['esc'], 'the board\'s keys are not offered: only stopping the watch');

    await page.keyboard.press('x');
    await page.waitForFunction(() => !window.kw58.status().running);
    assert.equal((await page.evaluate(() => window.kw58.status())).status, 0);
    // Play again goes back to the player's own game, still kept.
    await Promise.all([page.waitForEvent('load'), page.locator('#restart').click()]);
    await page.locator('#continue').waitFor({state: 'visible'});
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
