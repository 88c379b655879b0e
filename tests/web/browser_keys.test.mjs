// The browser keeps its own keys: on the title, the odds board and in stake entry the page takes
// only the keys that screen uses, Tab and Shift+Tab move between the picture and the bar, and
// the picture shows a focus ring; the bar and the How-to-play panel work by keyboard alone.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import * as h from './harness.mjs';

const kClock = '21:30:15.25';
const suite = h.browserSuite('browser_keys', [`clock ${kClock}`, 'wait', 'snap title']);

// The browser's own keys, none of which a screen of the game takes.
const kBrowserKeys = ['Tab', 'Shift+Tab', 'F5', 'F6', 'F11', 'F12', 'Control+L', 'Control+R',
                      'Control+F', 'Control+P', 'Control+T', 'Control+W', 'Alt+ArrowLeft',
                      'Alt+ArrowRight'];

// Presses `key` on the picture and tells whether the page kept it from the browser.
async function prevented(page, key) {
  await page.locator('#screen').focus();
  await page.evaluate(() => {
    window.lastKeyPrevented = null;
    // Added after the page's own listener on window: it sees what the page decided.
    window.addEventListener('keydown', (e) => {
      window.lastKeyPrevented = e.defaultPrevented;
    }, {once: true});
  });
  await page.keyboard.press(key);
  return page.evaluate(() => window.lastKeyPrevented);
}

test('the page leaves the browser its keys on every kind of screen and takes the game\'s', async () => {
  const {page, context, errors} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'title');
  const leftAlone = async (screen) => {
    for (const key of kBrowserKeys) {
      assert.equal(await prevented(page, key), false, `${screen}: ${key} is left to the browser`);
    }
  };
  await leftAlone('title');
  // The title's own keys are the game's (2 opens the colour menu, 3 leaves it again).
  assert.equal(await prevented(page, '2'), true, 'title: 2 is the game\'s');
  await h.settle(page);
  assert.equal(await prevented(page, '3'), true, 'colour menu: 3 is the game\'s');
  await h.settle(page);
  await h.assertPicture(suite, page, 'title');

  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'board');
  await leftAlone('board');
  assert.equal(await prevented(page, 'x'), false, 'board: x is no key of the board');
  assert.equal(await prevented(page, 'ArrowDown'), true, 'board: the cursor keys are the game\'s');
  await h.settle(page);
  await h.keys(page, 'p');
  assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'entry');
  // In line entry the keys go to the entry field.
  const inEntry = async (key) => {
    await page.evaluate(() => {
      window.lastKeyPrevented = null;
      window.addEventListener('keydown', (e) => {
        window.lastKeyPrevented = e.defaultPrevented;
      }, {once: true});
    });
    await page.keyboard.press(key);
    return page.evaluate(() => window.lastKeyPrevented);
  };
  for (const key of kBrowserKeys.filter((k) => k !== 'Tab' && k !== 'Shift+Tab')) {
    assert.equal(await inEntry(key), false, `entry: ${key} is left to the browser`);
  }
  assert.equal(await inEntry('Backspace'), true, 'entry: Backspace edits the stake');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Tab leaves the picture for the bar and comes back; the picture shows a focus ring', async () => {
  const {page, context} = await h.openGame(suite.browser, suite.server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  await page.locator('#screen').focus();
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'help-open', 'Tab reaches the bar');
  await page.keyboard.press('Shift+Tab');
  const ring = await page.evaluate(() => {
    const s = getComputedStyle(document.activeElement);
    return {id: document.activeElement.id, style: s.outlineStyle, width: s.outlineWidth};
  });
  assert.deepEqual(ring, {id: 'screen', style: 'solid', width: '3px'}, 'Shift+Tab is back on the picture, ringed');

  // The panel by keyboard: Enter opens it, Escape closes it, the focus goes back to the game.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#help').isVisible(), true, 'Enter on How to play opens the panel');
  assert.match(await page.locator('#help').innerText(), /配当/);
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#help').isVisible(), false, 'Escape closes it');
  // The panel gives the focus back on its close event, a task after the key.
  await page.waitForFunction(() => document.activeElement.id === 'screen');
  // Square pixels by keyboard: past How to play and Keys to the box, Space ticks it.
  for (const control of ['help-open', 'keys-toggle', 'square']) {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), control);
  }
  await page.keyboard.press('Space');
  assert.equal(await page.locator('#square').isChecked(), true, 'Space ticks Square pixels');
  await context.close();
});
