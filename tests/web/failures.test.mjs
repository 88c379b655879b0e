// The page never shows a blank box: while it loads it says how much has come, and when it
// cannot run it says why (a file that does not load, no WebAssembly, opened from disk).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import * as h from './harness.mjs';

const suite = h.browserSuite('failures', []);

// Opens the page with `prepare(context)` applied first; resolves to the page once #error or
// the first picture shows.
async function openWith(prepare, url = suite.server.url, viewport = {width: 800, height: 600}) {
  const context = await suite.browser.newContext({viewport, deviceScaleFactor: 1});
  await prepare(context);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('error').hidden ||
                             (window.kw58 && window.kw58.debug().frames > 0));
  return {page, context};
}

async function shownError(page) {
  return page.evaluate(() => ({
    visible: !document.getElementById('error').hidden,
    text: document.getElementById('error-text').textContent,
    loading: !document.getElementById('loading').hidden,
    background: getComputedStyle(document.body).backgroundColor,
  }));
}

// The first half of a file of the built page, as a connection cut short delivers it.
function firstHalf(name) {
  const body = fs.readFileSync(path.join(h.pageDir, name));
  return body.subarray(0, body.length >> 1);
}

const cases = [
  {name: 'a .wasm that answers 404',
   prepare: (context) => context.route('**/kw58-game.wasm', (route) => route.fulfill({status: 404, body: 'gone'})),
   expect: /kw58-game\.wasm.*404/},
  {name: 'a game script that answers 500',
   prepare: (context) => context.route('**/kw58-game.js', (route) => route.fulfill({status: 500, body: ''})),
   expect: /kw58-game\.js.*500/},
  {name: 'a server that stops answering',
   prepare: (context) => context.route('**/kw58-game.wasm', (route) => route.abort('connectionreset')),
   expect: /kw58-game\.wasm/},
  {name: 'the page\'s script answering 404',
   prepare: (context) => context.route('**/main.js', (route) => route.fulfill({status: 404, body: 'gone'})),
   expect: /main\.js.*404/},
  {name: 'the style sheet answering 404',
   prepare: (context) => context.route('**/page.css', (route) => route.fulfill({status: 404, body: 'gone'})),
   expect: /page\.css.*404/},
  {name: 'a .wasm cut short on the way',
   prepare: (context) => context.route('**/kw58-game.wasm', (route) => route.fulfill(
       {contentType: 'application/wasm', body: firstHalf('kw58-game.wasm')})),
   expect: /kw58-game\.wasm is damaged or incomplete/},
  {name: 'a game script cut short on the way',
   prepare: (context) => context.route('**/kw58-game.js', (route) => route.fulfill(
       {contentType: 'text/javascript', body: firstHalf('kw58-game.js')})),
   expect: /kw58-game\.js is damaged or incomplete/},
  {name: 'a browser without WebAssembly',
   prepare: (context) => context.addInitScript(() => delete window.WebAssembly),
   expect: /WebAssembly/},
];

for (const c of cases) {
  test(`${c.name}: the page says so`, async () => {
    const {page, context} = await openWith(c.prepare);
    const shown = await shownError(page);
    assert.equal(shown.visible, true, '#error shows');
    assert.match(shown.text, c.expect);
    assert.equal(shown.loading, false, 'the loading line is gone');
    assert.equal(shown.background, 'rgb(0, 0, 0)', 'on the dark page');
    await context.close();
  });
}

test('opened from disk on a small phone: the page says how to serve it, in Japanese when asked, all of it on the screen', async () => {
  const url = 'file://' + path.join(h.pageDir, 'index.html') + '?lang=ja';
  const {page, context} = await openWith(() => {}, url, {width: 320, height: 568});
  const shown = await shownError(page);
  assert.equal(shown.visible, true);
  assert.match(shown.text, /scripts\/web\.sh/);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
  const fits = await page.evaluate(() => {
    const box = document.getElementById('error');
    const r = box.getBoundingClientRect();
    return {inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
            whole: box.scrollHeight <= box.clientHeight};
  });
  assert.deepEqual(fits, {inside: true, whole: true}, 'the notice fits the screen, its title included');
  await context.close();
});

test('with JavaScript off the page says it needs it', async () => {
  const context = await suite.browser.newContext({viewport: {width: 320, height: 568}, javaScriptEnabled: false});
  const page = await context.newPage();
  await page.goto(suite.server.url);
  assert.match(await page.locator('#stage').innerText(), /needs JavaScript/);
  assert.equal(await page.locator('#loading').isVisible(), false, 'no loading line that never ends');
  await context.close();
});

test('while the game loads the page shows the share of its bytes', async () => {
  const context = await suite.browser.newContext({viewport: {width: 800, height: 600}, deviceScaleFactor: 1});
  // The .wasm held back until the loading line has been read.
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await context.route('**/kw58-game.wasm', async (route) => {
    await held;
    await route.continue();
  });
  const page = await context.newPage();
  await page.goto(suite.server.url);
  await page.waitForFunction(() => /%/.test(document.getElementById('loading').textContent));
  const loading = await page.evaluate(() => ({
    text: document.getElementById('loading').textContent,
    visible: !document.getElementById('loading').hidden,
  }));
  assert.equal(loading.visible, true);
  assert.match(loading.text, /^Loading… \d+ %$/);
  release();
  await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
  assert.equal(await page.locator('#loading').isVisible(), false, 'gone with the first picture');
  await context.close();
});
