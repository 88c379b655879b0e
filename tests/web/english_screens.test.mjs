// The screens in English on the page: with ?screens=en the page draws what `kw58 --lang en`
// draws for the same keys, pixel for pixel, and its own words name the English screens' words;
// the Screens control is remembered and applies from the next game, the game in progress
// keeping the language it began with, and the page's record names the language.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const suite = h.browserSuite('english_screens', [
    `clock ${kClock}`, 'wait', 'snap title', 'key g', 'wait', 'snap roster',
    'key 1 2 3 4 5 6', 'wait', 'key g', 'wait', 'snap board', 'key down down down p', 'wait',
    'type 250', 'key enter', 'wait', 'snap bought'], 3, ['--lang', 'en']);

const picture = async (page) => h.decodePng(h.pngOfDataUrl(await page.evaluate(() => window.kw58.picture())));
const keyWords = (page) => page.$$eval('#keys .word', (words) => words.map((w) => w.textContent));

test('?screens=en draws the English screens of kw58 --lang en, and the page names their words', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url,
                                                   {query: `?clock=${kClock}&screens=en&lang=en`});
  await h.settle(page);
  await h.assertPicture(suite, page, 'title');
  assert.deepEqual(await keyWords(page), ['Speed', 'Colour', 'Start'], 'the keys carry the English screen\'s words');
  assert.equal(await page.locator('#screens').inputValue(), 'en');
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'roster');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'board');
  assert.deepEqual(await keyWords(page), ['Buy', 'Start', 'Quit']);
  await h.keys(page, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'p');
  await page.keyboard.type('250');
  await h.keys(page, 'Enter');
  await h.assertPicture(suite, page, 'bought');
  // The help names the English screens' words: Bk, Pair, Dividend, not 枠, 枠番, 配当.
  const help = await page.locator('#help-body').textContent();
  for (const word of ['(Bk)', '(Pair)', '(Dividend)', '(Payout)', '(Money)']) assert.ok(help.includes(word), word);
  assert.doesNotMatch(help, /[枠配払着]/, 'no word of the Japanese screens is left in the help');
  // The record names the language, so that continuing and watching it show these screens.
  assert.match(await page.evaluate(() => window.kw58.record()), /^# kw58 \S+ recording\n# the web page\n# options: --lang en\n/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the Japanese page names the English screens\' words in its caption', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url,
                                                   {query: `?clock=${kClock}&screens=en&lang=ja`});
  await h.settle(page);
  await h.assertPicture(suite, page, 'title');
  assert.match(await page.locator('#caption').textContent(), /^《Settings》 1 Speed、2 Colour、G Money 5000/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the Screens control is remembered and applies from the next game', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url,
                                                   {query: `?clock=${kClock}&lang=en&fresh=1`});
  await h.settle(page);
  assert.equal(await page.locator('#screens').inputValue(), 'ja', 'Japanese screens by default');
  await page.locator('#screens').selectOption('en');
  // The game in progress keeps its Japanese screens.
  await h.keys(page, 'g');
  assert.equal(h.firstDifference(await picture(page), h.nativeSnapshot(suite.native.dir, 'roster')) !== null, true,
               'the roster of the game begun in Japanese stays Japanese');
  assert.deepEqual(await keyWords(page), []);
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  assert.deepEqual(await keyWords(page), ['購入', 'Start', 'Quit']);
  await page.keyboard.press('q');
  await page.waitForFunction(() => !window.kw58.status().running);
  // The next game is in English.
  await page.locator('#restart').click();
  await page.waitForFunction(() => window.kw58.status().screen === 'title');
  await h.settle(page);
  await h.assertPicture(suite, page, 'title');
  assert.deepEqual(errors, []);

  // Remembered: the next visit in this browser starts in English without being asked.
  await page.close();
  const later = await context.newPage();
  await later.goto(`${suite.server.url}?clock=${kClock}&lang=en&fresh=1`);
  await later.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
  await h.settle(later);
  assert.equal(await later.locator('#screens').inputValue(), 'en');
  await h.assertPicture(suite, later, 'title');
  await context.close();
});
