// The page on every phone, in one whole game played by touch on a phone on its side (667 x
// 375) against the native game. At each of nine screen sizes (small and large phones upright
// and on their side, a tablet, a laptop) and on the title, the board, the stake entry and both
// steps of the result, every key of the screen lies wholly on the page with nothing over its
// middle, is at least 44 x 44 CSS pixels and shows its label uncut; nothing scrolls; the
// picture keeps its size from screen to screen and is as large as asked. On four of those
// screens at two sizes axe-core finds nothing serious; on the board #screen-text holds the
// text the native snapshot's .txt has. On the way a Q tapped mid-race asks first and No lets
// the race run on; the page hidden mid-race stands the game still (no picture, no delay ends)
// and, shown again, the race goes on to the native outcome, the caption saying it was paused;
// at the result Q asks again and Yes ends the game with status 0. Full screen keeps the keys,
// the caption and the bar.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const kSizes = [
  {width: 320, height: 568}, {width: 360, height: 560}, {width: 375, height: 553},
  {width: 390, height: 844}, {width: 667, height: 375}, {width: 740, height: 360},
  {width: 844, height: 390}, {width: 820, height: 1180}, {width: 1280, height: 800},
];
const kAxeSizes = ['390x844', '1280x800'];
const sizeName = (s) => `${s.width}x${s.height}`;
const kBase = {width: 667, height: 375};
// How long the page stays hidden once the game stands held: time must pass by design here, as
// a player would leave the tab.
const kHiddenMs = 1500;
const suite = h.browserSuite('phone_layout', [
  `clock ${kClock}`, 'wait', 'snap title', 'key g', 'wait', 'key 1 2 3 4 5 6', 'wait', 'key g', 'wait',
  'snap board', 'key down down down p', 'wait', 'snap entry', 'key 2 5 0 enter', 'wait', 'snap stake',
  'key g', 'wait', 'snap race_finished', 'key x', 'wait', 'snap result', 'key q'], 0);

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

// Waits until the page has laid itself out for the viewport (a resize reaches the picture
// through a ResizeObserver, then the next frame).
async function laidOut(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// What item 1 asks of the page at its current size, as a list of faults (empty when none).
function layoutFaults() {
  const faults = [];
  const inside = (r, box) => r.left >= box.left - 0.5 && r.top >= box.top - 0.5 &&
      r.right <= box.right + 0.5 && r.bottom <= box.bottom + 0.5;
  const view = {left: 0, top: 0, right: innerWidth, bottom: innerHeight};
  const root = document.scrollingElement;
  if (root.scrollHeight > innerHeight || root.scrollWidth > innerWidth) {
    faults.push(`the page scrolls: ${root.scrollWidth} x ${root.scrollHeight}`);
  }
  const reachable = [...document.querySelectorAll('#keys button, #help-open, #menu-open')]
      .filter((b) => b.getClientRects().length > 0);
  for (const b of reachable) {
    const name = b.dataset.key ? `key ${b.dataset.key}` : `#${b.id}`;
    const r = b.getBoundingClientRect();
    if (!inside(r, view)) faults.push(`${name} is not wholly on the page: ${JSON.stringify(r)}`);
    if (r.width < 44 || r.height < 44) faults.push(`${name} is ${r.width} x ${r.height}`);
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    if (!hit || hit.closest('button') !== b) faults.push(`${name} has ${hit && (hit.id || hit.tagName)} over its middle`);
    for (const part of b.querySelectorAll('*')) {
      if (!inside(part.getBoundingClientRect(), r)) faults.push(`${name}: "${part.textContent}" is cut`);
    }
  }
  const canvas = document.getElementById('screen').getBoundingClientRect();
  if (!inside(canvas, view)) faults.push(`the picture is not wholly on the page: ${JSON.stringify(canvas)}`);
  return {faults, picture: {width: Math.round(canvas.width), height: Math.round(canvas.height)}};
}

async function assertNoSeriousAxeFinding(page, where) {
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, {
      resultTypes: ['violations'],
      rules: {'label-content-name-mismatch': {enabled: true}},
    });
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  assert.deepEqual(found, [], `axe-core on ${where}`);
}

// The item-1 checks at every size on the screen the game waits on, axe-core at two of them
// (`axe`), then back to the game's own size. `pictures` keeps the picture's size per size.
async function checkEverySize(page, name, axe, pictures) {
  for (const size of kSizes) {
    const where = `${name} at ${sizeName(size)}`;
    await page.setViewportSize(size);
    await laidOut(page);
    const {faults, picture} = await page.evaluate(layoutFaults);
    assert.deepEqual(faults, [], where);
    const first = pictures[sizeName(size)] ??= picture;
    assert.deepEqual(picture, first, `${where}: the picture keeps its size`);
    if (axe && kAxeSizes.includes(sizeName(size))) await assertNoSeriousAxeFinding(page, where);
  }
  await page.setViewportSize(kBase);
  await laidOut(page);
}

test('every key of every screen on the page and uncut at nine sizes, axe-core content, Q asked first, a hidden page paused', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url,
                                                   {query: `?clock=${kClock}&lang=en`, ...kBase, touch: true});
  await page.addScriptTag({path: createRequire(import.meta.url).resolve('axe-core/axe.min.js')});
  await h.settle(page);
  const pictures = {};

  await h.assertPicture(suite, page, 'title');
  await checkEverySize(page, 'title', true, pictures);
  // How to play opens at its top, its text in focus rather than its Close button at the end.
  await page.locator('#help-open').tap();
  assert.deepEqual(await page.evaluate(() => ({top: document.getElementById('help').scrollTop,
                                               focused: document.activeElement.id})),
                   {top: 0, focused: 'help-body'});
  await page.locator('#help-close').tap();

  // Full screen takes the whole page: keys, caption and the bar (the way out) stay.
  await page.locator('#menu-open').tap();
  await page.locator('#fullscreen').tap();
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  for (const kept of ['#keys button[data-key="g"]', '#caption', '#menu-open']) {
    assert.equal(await page.locator(kept).isVisible(), true, `${kept} in full screen`);
  }
  await page.locator('#menu-open').tap();
  await page.locator('#fullscreen').tap();
  await page.waitForFunction(() => document.fullscreenElement === null);
  await laidOut(page);

  for (const key of ['g', '1', '2', '3', '4', '5', '6', 'g']) await tap(page, key);
  await h.assertPicture(suite, page, 'board');
  await checkEverySize(page, 'board', true, pictures);
  const rows = await page.evaluate(() => [...document.querySelectorAll('#screen-text > *')].map((p) => p.textContent));
  const native = h.nativeText(suite.native.dir, 'board').split('\n').map((row) => row.trimEnd())
      .filter((row) => row.trim() !== '');
  assert.deepEqual(rows, native, '#screen-text holds the rows of the snapshot text');
  assert.ok(rows.some((row) => row.includes('ODDS')) && rows.some((row) => row.includes('所持金')));

  for (const key of ['down', 'down', 'down', 'p']) await tap(page, key);
  await h.assertPicture(suite, page, 'entry');
  await checkEverySize(page, 'entry', true, pictures);
  for (const key of ['2', '5', '0', 'enter']) await tap(page, key);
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
  await page.waitForFunction(() => window.kw58.debug().held);
  const atRest = await figures(page);
  await sleep(kHiddenMs);
  assert.deepEqual(await figures(page), atRest, 'nothing moves while the page is hidden');
  assert.equal(atRest.screen, 'race');
  await setHidden(page, false);
  assert.match(await page.locator('#caption').textContent(), /paused/);
  await h.settle(page, 30000);
  await h.assertPicture(suite, page, 'race_finished');
  assert.equal((await page.evaluate(() => window.kw58.debug())).pauses, 1);
  await checkEverySize(page, 'result (any key)', false, pictures);
  await tap(page, 'space');
  await h.assertPicture(suite, page, 'result');
  await checkEverySize(page, 'result', true, pictures);

  // The asked sizes: at least 300 CSS pixels wide on the smallest phone, at least 55 % of the
  // height on a phone on its side.
  assert.ok(pictures['320x568'].width >= 300, `320 x 568: ${JSON.stringify(pictures['320x568'])}`);
  for (const size of kSizes.filter((s) => s.width > s.height && s.height < 600)) {
    const picture = pictures[sizeName(size)];
    assert.ok(picture.height >= 0.55 * size.height, `${sizeName(size)}: ${JSON.stringify(picture)}`);
  }

  // Q at the result: Yes ends the game.
  await page.locator('#keys button[data-key="q"]').tap();
  await page.locator('#confirm-end-yes').tap();
  await page.waitForFunction(() => !window.kw58.status().running);
  assert.deepEqual(await page.evaluate(() => window.kw58.status()), {running: false, status: 0, screen: 'none'});
  assert.deepEqual(errors, []);
  await context.close();
});
