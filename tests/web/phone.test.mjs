// A whole game on an emulated phone, 390 x 844, by touch alone (no key event at all): settings,
// brackets, a stake typed on the number pad, the race, the result, the next race and Q (asked
// first, answered Yes). At every
// waiting screen the keys on screen are exactly the keys that screen's table accepts, each at
// least 44 x 44 CSS pixels, and the picture equals the native program's snapshot after the
// same keys.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
// One tap a step; a step with `snap` compares the picture there.
const kSteps = [
  {screen: 'title', snap: 'title'},
  {tap: '2', screen: 'colour', snap: 'colour'}, {tap: '3', screen: 'title'},
  {tap: 'g', screen: 'roster', snap: 'roster'},
  {tap: '1'}, {tap: '2'}, {tap: '3'}, {tap: '4'}, {tap: '5'}, {tap: '6', snap: 'brackets'},
  {tap: 'g', screen: 'board', snap: 'board'},
  {tap: 'down'}, {tap: 'down'}, {tap: 'down'}, {tap: 'p', screen: 'entry', snap: 'entry'},
  {tap: '2'}, {tap: '5'}, {tap: '0'}, {tap: '.'}, {tap: 'bs'}, {tap: 'left'}, {tap: 'right', snap: 'typed'},
  {tap: 'enter', screen: 'board', snap: 'stake'},
  {tap: 'g', screen: 'result', snap: 'race_finished'},
  {tap: 'space', screen: 'result', snap: 'result'},
  {tap: 'g', screen: 'roster'},
  {tap: '6'}, {tap: '5'}, {tap: '4'}, {tap: '3'}, {tap: '2'}, {tap: '1'},
  {tap: 'g', screen: 'board', snap: 'second_board'},
];
const suite = h.browserSuite('phone', [
  `clock ${kClock}`, 'wait',
  ...kSteps.flatMap((s) => [...(s.tap ? [`key ${s.tap}`, 'wait'] : []), ...(s.snap ? [`snap ${s.snap}`] : [])]),
  'key q'], 0);

test('a whole game by touch on a phone equals the native game, screen by screen', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url,
                                                   {query: `?clock=${kClock}`, width: 390, height: 844, touch: true});
  await page.evaluate(() => {
    window.keyEvents = 0;
    window.addEventListener('keydown', () => ++window.keyEvents, true);
  });
  await h.settle(page);
  for (const [i, step] of kSteps.entries()) {
    const where = `step ${i} (${step.tap ?? 'start'})`;
    if (step.tap) {
      await page.locator(`#keys button[data-key="${step.tap}"]`).tap();
      await h.settle(page);
    }
    const {screen} = await page.evaluate(() => window.kw58.debug());
    if (step.screen) assert.equal(screen.screen, step.screen, where);
    const shown = await page.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => {
      const r = b.getBoundingClientRect();
      return {key: b.dataset.key, enabled: !b.disabled, width: r.width, height: r.height,
              inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight};
    }));
    assert.deepEqual(shown.map((b) => b.key), screen.keys.map((k) => k.key), `${where}: the screen's own keys`);
    for (const b of shown) {
      assert.ok(b.enabled && b.inside && b.width >= 44 && b.height >= 44, `${where}: ${JSON.stringify(b)}`);
    }
    if (step.snap) await h.assertPicture(suite, page, step.snap);
  }
  // Q asks first, over the picture; Yes ends the game.
  await page.locator('#keys button[data-key="q"]').tap();
  await page.locator('#confirm-end').waitFor({state: 'visible'});
  await page.locator('#confirm-end-yes').tap();
  await page.waitForFunction(() => !window.kw58.status().running);
  assert.deepEqual(await page.evaluate(() => window.kw58.status()), {running: false, status: 0, screen: 'none'});
  assert.equal(await page.evaluate(() => window.keyEvents), 0, 'not one key event');
  assert.deepEqual(errors, []);
  await context.close();
});
