// The page on every phone, in one game played by touch: at each of nine screen sizes (small
// and large phones upright and on their side, a tablet, a laptop) and on the title, the board,
// the stake entry and both steps of the result, every key of the screen lies wholly on the
// page with nothing over its middle, is at least 44 x 44 CSS pixels and shows its label
// uncut; nothing scrolls; the picture keeps its size from screen to screen and is as large as
// asked. On four of those screens at two sizes axe-core finds nothing serious, and on the
// board #screen-text holds the text the native snapshot's .txt has.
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
// The way through the game: the taps before each screen looked at.
const kScreens = [
  {name: 'title', taps: [], axe: true},
  {name: 'board', taps: ['g', '1', '2', '3', '4', '5', '6', 'g'], axe: true, text: 'board'},
  {name: 'entry', taps: ['down', 'down', 'down', 'p'], axe: true},
  {name: 'result any key', taps: ['2', '5', '0', 'enter', 'g'], screen: 'result'},
  {name: 'result', taps: ['space'], axe: true},
];
const suite = h.browserSuite('phone_layout', [
  `clock ${kClock}`, 'wait', 'key g', 'wait', 'key 1 2 3 4 5 6', 'wait', 'key g', 'wait',
  'snap board', 'key q'], 0);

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

test('every key of every screen is on the page and uncut at nine sizes; axe finds nothing serious', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url,
                                                   {query: `?clock=${kClock}`, width: 390, height: 844, touch: true});
  await page.addScriptTag({path: createRequire(import.meta.url).resolve('axe-core/axe.min.js')});
  await h.settle(page);
  const pictures = {};
  for (const screen of kScreens) {
    for (const tap of screen.taps) {
      await page.locator(`#keys button[data-key="${tap}"]`).tap();
      await h.settle(page);
    }
    const shown = await page.evaluate(() => window.kw58.status().screen);
    assert.equal(shown, screen.screen ?? screen.name, `the way reaches ${screen.name}`);
    for (const size of kSizes) {
      const where = `${screen.name} at ${sizeName(size)}`;
      await page.setViewportSize(size);
      await laidOut(page);
      const {faults, picture} = await page.evaluate(layoutFaults);
      assert.deepEqual(faults, [], where);
      const first = pictures[sizeName(size)] ??= picture;
      assert.deepEqual(picture, first, `${where}: the picture keeps its size`);
      if (screen.axe && kAxeSizes.includes(sizeName(size))) await assertNoSeriousAxeFinding(page, where);
    }
    if (screen.text) {
      await page.setViewportSize({width: 390, height: 844});
      const rows = await page.evaluate(() => [...document.querySelectorAll('#screen-text > *')].map((p) => p.textContent));
      const native = h.nativeText(suite.native.dir, screen.text).split('\n').map((row) => row.trimEnd())
          .filter((row) => row.trim() !== '');
      assert.deepEqual(rows, native, '#screen-text holds the rows of the snapshot text');
      assert.ok(rows.some((row) => row.includes('ODDS')) && rows.some((row) => row.includes('所持金')));
    }
  }
  // The asked sizes: at least 300 CSS pixels wide on the smallest phone, at least 55 % of the
  // height on a phone on its side.
  assert.ok(pictures['320x568'].width >= 300, `320 x 568: ${JSON.stringify(pictures['320x568'])}`);
  for (const size of kSizes.filter((s) => s.width > s.height && s.height < 600)) {
    const picture = pictures[sizeName(size)];
    assert.ok(picture.height >= 0.55 * size.height, `${sizeName(size)}: ${JSON.stringify(picture)}`);
  }
  console.log('picture sizes: ' + kSizes.map((s) => `${sizeName(s)} ${pictures[sizeName(s)].width} x ${pictures[sizeName(s)].height}`).join(', '));
  assert.deepEqual(errors, []);
  await context.close();
});
