// What the browser tests and benchmarks share: a static server for the built page, Debian's
// Chromium through playwright-core, PNG decoding, and the native program's snapshots.
//   KW58_WEB_PAGE  the built page (default build/web/page)
//   KW58_NATIVE    the native kw58 (default build/release/kw58)
//   KW58_CHROMIUM  the browser (default: chromium on PATH)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import assert from 'node:assert/strict';
import {after, before} from 'node:test';
import {chromium} from 'playwright-core';
import {serve as serveDir} from '../../scripts/serve_page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '..', '..');
export const pageDir = process.env.KW58_WEB_PAGE || path.join(sourceDir, 'build/web/page');
export const nativeKw58 = process.env.KW58_NATIVE || path.join(sourceDir, 'build/release/kw58');

// Serves `dir` on 127.0.0.1 as scripts/web.sh does; resolves to {url, server, close}.
export function serve(dir = pageDir, port = 0) {
  return serveDir(dir, port);
}

export function chromiumPath() {
  if (process.env.KW58_CHROMIUM) return process.env.KW58_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

// Headless Chromium with nothing talking to the network. playwright-core passes --no-sandbox
// itself.
const kChromiumArgs = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows'];

export function launch() {
  return chromium.launch({executablePath: chromiumPath(), headless: true, args: kChromiumArgs});
}

// The same browser with a profile of its own in `dir` (not incognito: a browser offers to
// install a page only there), as one context.
export function launchProfile(dir, options = {}) {
  return chromium.launchPersistentContext(dir, {executablePath: chromiumPath(), headless: true,
                                                args: kChromiumArgs, deviceScaleFactor: 1, ...options});
}

// A page with the game loaded and its first picture up. `touch`: an emulated phone or tablet
// (touch events, no mouse); `keysShown: false` starts with the keys strip hidden, as a player
// who switched it off.
export async function openGame(browser, url, {query = '', width = 1280, height = 992, touch = false,
                                              keysShown = true} = {}) {
  const context = await browser.newContext({viewport: {width, height}, deviceScaleFactor: 1,
                                            hasTouch: touch, isMobile: touch});
  if (!keysShown) await context.addInitScript(() => localStorage.setItem('kw58.keys', 'hidden'));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url + query);
  await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
  return {page, context, errors};
}

// Resolves once the game sits waiting for a key with nothing left to take.
export async function settle(page, timeout = 20000) {
  await page.waitForFunction(() => {
    const d = window.kw58.debug();
    return (d.waiting && d.typed === 0) || !window.kw58.status().running;
  }, null, {timeout, polling: 20});
}

// Presses keys one after another (Playwright names: 'g', 'Enter', 'ArrowDown', ...), then waits
// for the game to settle.
export async function keys(page, ...names) {
  for (const name of names) await page.keyboard.press(name);
  await settle(page);
}

// Keys typed ahead: all of them are on the page before the game takes the first, as a script's
// `key` line queues them. (Key events made in the page at the focused element, as the keyboard
// sends them: one call, so the game cannot run between them.)
export async function burst(page, names) {
  await page.evaluate((list) => {
    for (const key of list) {
      const code = /^[a-z]$/i.test(key) ? 'Key' + key.toUpperCase() : /^[0-9]$/.test(key) ? 'Digit' + key : key;
      document.activeElement.dispatchEvent(new KeyboardEvent('keydown', {key, code, bubbles: true, cancelable: true}));
    }
  }, names);
  await settle(page);
}

// Resizes the viewport so that the picture's area (#stage) is `width` x `height` CSS pixels
// plus the room the page keeps around the picture for its focus ring.
export async function fitStage(page, width, height) {
  const kRingRoom = 6;
  const viewport = page.viewportSize();
  const stage = await page.locator('#stage').boundingBox();
  await page.setViewportSize({width: Math.round(viewport.width + width + kRingRoom - stage.width),
                              height: Math.round(viewport.height + height + kRingRoom - stage.height)});
  await page.waitForFunction(([w, h]) => {
    const l = window.kw58.debug().layout;
    return l && document.getElementById('stage').clientWidth >= w && document.getElementById('stage').clientHeight >= h;
  }, [width + kRingRoom, height + kRingRoom]);
}

// ---- PNG ----

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// {width, height, rgb} of an 8-bit RGB or RGBA PNG (alpha dropped).
export function decodePng(buffer) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const idat = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const data = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
      channels = {2: 3, 6: 4}[data[9]];
      if (!channels) throw new Error('only RGB and RGBA PNGs, not colour type ' + data[9]);
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up ? up[i] : 0;
      const c = up && i >= channels ? up[i - channels] : 0;
      const v = [line[i], line[i] + a, line[i] + b, line[i] + ((a + b) >> 1),
                 line[i] + paeth(a, b, c)][filter];
      if (v === undefined) throw new Error('bad PNG filter ' + filter);
      out[i] = v & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0; p < width * height; ++p) {
    rgb[p * 3] = pixels[p * channels];
    rgb[p * 3 + 1] = pixels[p * channels + 1];
    rgb[p * 3 + 2] = pixels[p * channels + 2];
  }
  return {width, height, rgb, channels};
}

export function pngOfDataUrl(url) {
  return Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
}

// The first pixel where two pictures differ, or null.
export function firstDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) {
    return `size ${a.width}x${a.height} against ${b.width}x${b.height}`;
  }
  for (let i = 0; i < a.rgb.length; i += 3) {
    if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) {
      const p = i / 3;
      return `pixel (${p % a.width}, ${Math.floor(p / a.width)}): ` +
          `${[...a.rgb.subarray(i, i + 3)]} against ${[...b.rgb.subarray(i, i + 3)]}`;
    }
  }
  return null;
}

// The picture scaled by whole numbers with nearest neighbour.
export function repeatPicture(picture, factor) {
  const width = picture.width * factor;
  const height = picture.height * factor;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const from = (Math.floor(y / factor) * picture.width + Math.floor(x / factor)) * 3;
      picture.rgb.copy(rgb, (y * width + x) * 3, from, from + 3);
    }
  }
  return {width, height, rgb};
}

// ---- The native program ----

// Plays `script` (text) with the native kw58 and returns {status, dir} with its snapshots.
// `args`: more of the program's options, such as ['--lang', 'en'].
export function nativeScript(name, script, args = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `kw58-web-${name}-`));
  const file = path.join(dir, `${name}.script`);
  fs.writeFileSync(file, script);
  let status = 0;
  try {
    execFileSync(nativeKw58, ['--script', file, '--out', dir, ...args],
                 {stdio: ['ignore', 'ignore', 'pipe']});
  } catch (error) {
    status = error.status;
  }
  return {status, dir};
}

export function nativeSnapshot(dir, name) {
  return decodePng(fs.readFileSync(path.join(dir, `${name}.png`)));
}

export function nativeText(dir, name) {
  return fs.readFileSync(path.join(dir, `${name}.txt`), 'utf8');
}

// What each browser test file shares: before its tests, the native program plays `scriptLines`
// (and must end with `nativeStatus`, when given), the page is served and Chromium started; after
// them both are stopped. The returned object holds {native, server, browser} once they run.
// `nativeArgs` go to the native program too.
export function browserSuite(name, scriptLines, nativeStatus, nativeArgs = []) {
  const suite = {};
  before(async () => {
    suite.native = nativeScript(name, [...scriptLines, ''].join('\n'), nativeArgs);
    if (nativeStatus !== undefined) {
      assert.equal(suite.native.status, nativeStatus, `the native script "${name}" ends as expected`);
    }
    suite.server = await serve();
    suite.browser = await launch();
  });
  after(async () => {
    await suite.browser?.close();
    await suite.server?.close();
  });
  return suite;
}

// The page's picture() equals the native snapshot NAME of the suite, pixel for pixel.
export async function assertPicture(suite, page, name) {
  const picture = decodePng(pngOfDataUrl(await page.evaluate(() => window.kw58.picture())));
  assert.equal(picture.channels, 3, 'picture() is an RGB PNG, as a snapshot');
  assert.equal(firstDifference(picture, nativeSnapshot(suite.native.dir, name)), null, name);
}

// ---- The pictures as the game hands them over ----

// From now on every picture the game presents is noted as it comes, as {hash, at}: an FNV-1a
// hash of its columns 0..width - 1 and performance.now() of the call; `pictures(page)` gives
// them, `pressedAt` the time of the last keydown the page saw. Through the page's side of the
// bridge (Module.kw58Page.present), so no timing decides which pictures are seen.
export async function notePictures(page, width = 640) {
  await page.evaluate((columns) => {
    const kWidth = 640;
    const kHeight = 400;
    const bridge = window.Module.kw58Page;
    const present = bridge.present;
    window.notedPictures = [];
    window.notedKeyAt = -1;
    window.addEventListener('keydown', () => { window.notedKeyAt = performance.now(); }, true);
    bridge.present = function(rgba, ...rest) {
      const bytes = window.Module.HEAPU8;
      let hash = 0x811c9dc5;
      for (let y = 0; y < kHeight; ++y) {
        const row = rgba + y * kWidth * 4;
        for (let i = row; i < row + columns * 4; ++i) hash = Math.imul(hash ^ bytes[i], 0x01000193);
      }
      window.notedPictures.push({hash: hash >>> 0, at: performance.now()});
      return present.call(this, rgba, ...rest);
    };
  }, width);
}

export async function notedPictures(page) {
  return page.evaluate(() => ({pictures: window.notedPictures, pressedAt: window.notedKeyAt}));
}
