// Continuing on the page: the game kept in storage as it is played comes back after a reload or
// a closed tab, on the very screen the player left, and plays on to what the native program
// replays from the page's downloaded recording. A kept record that cannot be trusted is not
// offered.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {after, before, test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const kRecordName = /^kw58-\d{8}-\d{6}\.kw58$/;

let server;
let browser;
before(async () => {
  server = await h.serve();
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
  server.server.closeAllConnections();
  await server.close();
});

async function open(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(server.url + `?clock=${kClock}&lang=en`);
  return {page, errors};
}

async function started(page) {
  await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
  await h.settle(page);
}

const picture = async (page) => h.decodePng(h.pngOfDataUrl(await page.evaluate(() => window.kw58.picture())));

// From the title or a result: the six brackets and the odds board with 100 on the pair under
// the cursor.
async function boardWithStake(page, fromTitle) {
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await h.keys(page, 'p');
  await h.keys(page, '1', '0', '0', 'Enter');
  assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'board', fromTitle);
}

// The race run and its result shown.
async function race(page) {
  await h.keys(page, 'g');
  await h.settle(page, 30000);
  await h.keys(page, 'x');
  assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'result');
}

// Continues the kept game on a freshly opened page; returns the money the offer named.
async function continueKept(page) {
  await page.locator('#continue').waitFor({state: 'visible'});
  const offer = await page.locator('#continue').textContent();
  assert.match(offer, /^Continue \(money \d+\)$/);
  assert.equal(await page.locator('#new-game').isVisible(), true);
  await page.locator('#continue').click();
  await h.settle(page);
  return offer;
}

// The downloaded recording, replayed by the native program to its first waiting screen after
// the last recorded key, shows what the page shows.
async function assertNativeReplay(page, name) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download-record').click()]);
  assert.match(download.suggestedFilename(), kRecordName);
  const recording = fs.readFileSync(await download.path(), 'utf8');
  assert.equal(recording, await page.evaluate(() => window.kw58.record()), 'the download is record()');
  const native = h.nativeScript(name, recording + 'wait\nsnap final\n');
  assert.equal(native.status, 3, 'the replay verifies every check and waits at the end');
  assert.equal(h.firstDifference(await picture(page), h.nativeSnapshot(native.dir, 'final')), null);
}

test('reloaded at an odds board after two races with stakes: Continue brings the same picture, and the game goes on as the native replay', async () => {
  const context = await browser.newContext({viewport: {width: 1280, height: 992}, deviceScaleFactor: 1});
  try {
    const {page, errors} = await open(context);
    await started(page);
    await boardWithStake(page, 'first board');
    await race(page);
    await boardWithStake(page, 'second board');
    await race(page);
    await boardWithStake(page, 'third board');
    const before = await picture(page);
    assert.deepEqual(errors, []);

    await page.reload();
    await continueKept(page);
    assert.equal(h.firstDifference(await picture(page), before), null, 'the picture before the reload');
    assert.equal(await page.locator('#keeping').isVisible(), false, 'no notice');
    await race(page);
    await assertNativeReplay(page, 'continued-board');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the tab closed in the middle of a race: the race goes on to the outcome the record leads to', async () => {
  const context = await browser.newContext({viewport: {width: 1280, height: 992}, deviceScaleFactor: 1});
  try {
    const first = await open(context);
    await started(first.page);
    await boardWithStake(first.page, 'first board');
    await first.page.keyboard.press('g');
    await first.page.waitForFunction(() => window.kw58.debug().pacing.delays > 150);
    await first.page.close();

    const {page, errors} = await open(context);
    await continueKept(page);
    await h.keys(page, 'x');
    assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'result');
    await assertNativeReplay(page, 'continued-race');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Ways a kept record goes wrong, each made on the stored text; `reason`: what the notice names
// as the game's own reason.
const refusals = [
  {name: 'a check that differs', reason: /differs/,
   damage: (text) => text.replace(/^check [0-9a-f]+$/m, 'check 0123456789abcdef')},
  {name: 'cut in the middle of a line', reason: /cut off/,
   damage: (text) => text.slice(0, text.lastIndexOf('\n') - 2)},
  {name: 'written by another version', reason: /written by kw58 0\.0\.0-other/,
   damage: (text) => text.replace(/^# (\S+) (\S+)/, '# $1 0.0.0-other')},
];

for (const refusal of refusals) {
  test(`a kept record ${refusal.name} is not offered: a notice, and a new game at the title`, async () => {
    const context = await browser.newContext({viewport: {width: 1280, height: 992}, deviceScaleFactor: 1});
    try {
      const {page, errors} = await open(context);
      await started(page);
      await h.keys(page, '2');
      await h.keys(page, '3');
      await h.keys(page, 'g');
      await page.evaluate((source) => {
        const key = 'kw58.kept.chunk.0';
        localStorage.setItem(key, (0, eval)(source)(localStorage.getItem(key)));
      }, refusal.damage.toString());
      await page.reload();
      await started(page);
      assert.equal(await page.locator('#offer').isVisible(), false, 'no offer');
      const notice = await page.locator('#keeping').textContent();
      assert.match(notice, /^The kept game could not be continued \(.+\), so a new game starts\.$/);
      assert.match(notice, refusal.reason);
      assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'title');
      assert.doesNotMatch(await page.evaluate(() => window.kw58.record()), /^key /m, 'the new game\'s own record');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('the tab closed 0 ms after the last digit of a stake: Continue gives that stake', async () => {
  const native = h.nativeScript('continue-last-digit', [
    `clock ${kClock}`, 'wait', 'key g', 'wait', 'key 1 2 3 4 5 6', 'wait', 'key g', 'wait', 'key p',
    'wait', 'key 1 2 enter', 'wait', 'snap stake', ''].join('\n'));
  const context = await browser.newContext({viewport: {width: 1280, height: 992}, deviceScaleFactor: 1});
  try {
    const first = await open(context);
    await started(first.page);
    await h.keys(first.page, 'g');
    await h.keys(first.page, '1', '2', '3', '4', '5', '6');
    await h.keys(first.page, 'g');
    await h.keys(first.page, 'p');
    await h.keys(first.page, '1');
    // No wait for the game at all: the tab goes the moment the key has been pressed.
    await first.page.keyboard.press('2');
    await first.page.close();

    const {page, errors} = await open(context);
    await continueKept(page);
    await h.keys(page, 'Enter');
    assert.equal(h.firstDifference(await picture(page), h.nativeSnapshot(native.dir, 'stake')), null,
                 'the stake is 12, as typed');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the tab closed on the result after a payout: the offer names the money the result shows', async () => {
  const context = await browser.newContext({viewport: {width: 1280, height: 992}, deviceScaleFactor: 1});
  try {
    const first = await open(context);
    await started(first.page);
    // "1 - 5" wins at this clock at odds 8: 250 on it pays 2000.
    await h.keys(first.page, 'g');
    await h.keys(first.page, '1', '2', '3', '4', '5', '6');
    await h.keys(first.page, 'g');
    await h.keys(first.page, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'p');
    await h.keys(first.page, '2', '5', '0', 'Enter');
    await race(first.page);
    const shown = await first.page.evaluate(() => [...document.querySelectorAll('#screen-text > *')]
        .map((row) => row.textContent).find((row) => row.includes('所持金')));
    const money = /所持金\s+(\d+)/.exec(shown)[1];
    assert.equal(money, '6750', 'the result after the payout');
    await first.page.close();

    const {page, errors} = await open(context);
    const offer = await continueKept(page);
    assert.equal(offer, `Continue (money ${money})`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
