// A new game's roster builds up on the page: between G on the title and the finished roster the
// page is handed at least three distinct pictures of a roster in the making (each picture the
// game presents is looked at as it comes, so no timing decides what is seen), and the finished
// roster it waits on is the native snapshot.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const suite = h.browserSuite('roster_build_up', [
    `clock ${kClock}`, 'wait', 'key g', 'wait', 'snap roster'], 3);
// Columns 1..36: what the build-up draws; bracket entry's prompt and panel, which follow it,
// stand to the right.
const kRosterWidth = 288;

test('the roster builds up frame by frame, then equals the native roster', async (t) => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  await h.notePictures(page, kRosterWidth);
  await h.keys(page, 'g');
  await h.assertPicture(suite, page, 'roster');
  const {pictures, pressedAt} = await h.notedPictures(page);
  const finished = pictures[pictures.length - 1];
  const partial = new Set(pictures.filter((p) => p.hash !== finished.hash).map((p) => p.hash));
  assert.ok(partial.size >= 3, `${partial.size} pictures of the roster building up`);
  const built = pictures.find((p) => p.hash === finished.hash);
  t.diagnostic(`${partial.size} partial rosters; G to the finished roster ${(built.at - pressedAt).toFixed(0)} ms`);
  assert.deepEqual(errors, []);
  await context.close();
});
