// A whole game by touch on a phone on its side, 667 x 375, against the native game: on the way
// a Q tapped mid-race asks first and No lets the race run on; the page hidden mid-race stands
// the game still (no picture, no delay ends) and, shown again, the race goes on to the native
// outcome, the caption saying it was paused; at the result Q asks again and Yes ends the game
// with status 0.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
// How long the page stays hidden, and how long it is given to come to rest once hidden: time
// must pass by design here, as a player would leave the tab.
const kHiddenMs = 1500;
const kRestMs = 300;
const suite = h.browserSuite('phone_side', [
  `clock ${kClock}`, 'wait', 'snap title', 'key g', 'wait', 'key 1 2 3 4 5 6', 'wait', 'key g', 'wait',
  'snap board', 'key down down down p', 'wait', 'key 2 5 0 enter', 'wait', 'snap stake', 'key g', 'wait',
  'snap race_finished', 'key x', 'wait', 'snap result', 'key q'], 0);

async function tap(page, key) {
  await page.locator(`#keys button[data-key="${key}"]`).tap();
  await h.settle(page);
}

// Hides or shows the page as the browser does when another tab comes in front.
async function setHidden(page, hidden) {
  await page.evaluate((hide) => {
    window.kw58HiddenForTest = hide;
    if (!window.kw58VisibilityStubbed) {
      window.kw58VisibilityStubbed = true;
      Object.defineProperty(document, 'visibilityState', {
        configurable: true, get: () => (window.kw58HiddenForTest ? 'hidden' : 'visible')});
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => window.kw58HiddenForTest});
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const figures = (page) => page.evaluate(() => {
  const d = window.kw58.debug();
  return {frames: d.frames, delays: d.pacing.delays, screen: window.kw58.status().screen};
});

test('a whole game on a phone on its side: Q asks first, a hidden page pauses the race', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url,
                                                   {query: `?clock=${kClock}&lang=en`, width: 667, height: 375, touch: true});
  await h.settle(page);
  await h.assertPicture(suite, page, 'title');
  for (const key of ['g', '1', '2', '3', '4', '5', '6', 'g']) await tap(page, key);
  await h.assertPicture(suite, page, 'board');
  for (const key of ['down', 'down', 'down', 'p', '2', '5', '0', 'enter']) await tap(page, key);
  await h.assertPicture(suite, page, 'stake');

  // The race; Q asks over the picture, and No lets it run on.
  await page.locator('#keys button[data-key="g"]').tap();
  await page.waitForFunction(() => window.kw58.status().screen === 'race');
  await page.locator('#keys button[data-key="q"]').tap();
  await page.locator('#confirm-end').waitFor({state: 'visible'});
  const asked = await page.evaluate(() => {
    const box = document.getElementById('confirm-end').getBoundingClientRect();
    const picture = document.getElementById('screen').getBoundingClientRect();
    const keys = [...document.querySelectorAll('#keys button')].map((b) => b.getBoundingClientRect());
    const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    return {overPicture: meets(box, picture), overKeys: keys.some((k) => meets(box, k)),
            text: document.getElementById('confirm-end').innerText};
  });
  assert.deepEqual({overPicture: asked.overPicture, overKeys: asked.overKeys}, {overPicture: true, overKeys: false});
  assert.match(asked.text, /End the game\?/);
  const beforeNo = await figures(page);
  await page.locator('#confirm-end-no').tap();
  await page.waitForFunction((delays) => window.kw58.debug().pacing.delays > delays + 20, beforeNo.delays);
  assert.equal((await figures(page)).screen, 'race', 'No: the race runs on');
  assert.equal(await page.locator('#confirm-end').isVisible(), false);

  // Hidden mid-race: the game stands still.
  await setHidden(page, true);
  await sleep(kRestMs);
  const atRest = await figures(page);
  await sleep(kHiddenMs);
  assert.deepEqual(await figures(page), atRest, 'nothing moves while the page is hidden');
  assert.equal(atRest.screen, 'race');
  await setHidden(page, false);
  assert.match(await page.locator('#caption').textContent(), /paused/);
  await h.settle(page, 30000);
  await h.assertPicture(suite, page, 'race_finished');
  assert.equal((await page.evaluate(() => window.kw58.debug())).pauses, 1);
  await tap(page, 'space');
  await h.assertPicture(suite, page, 'result');

  // Q at the result: Yes ends the game.
  await page.locator('#keys button[data-key="q"]').tap();
  await page.locator('#confirm-end-yes').tap();
  await page.waitForFunction(() => !window.kw58.status().running);
  assert.deepEqual(await page.evaluate(() => window.kw58.status()), {running: false, status: 0, screen: 'none'});
  assert.deepEqual(errors, []);
  await context.close();
});
