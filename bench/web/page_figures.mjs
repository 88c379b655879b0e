// The page's figures in headless Chromium: bytes transferred (gzip, as served), what a first
// visit fetches (requests and body bytes, counted at the server, until the service worker has
// kept the page), load to the first frame, the picture's size at the phone and desktop sizes
// the layout test holds, and the page's CPU while the game waits for a key (CDP
// Performance.getMetrics TaskDuration over 10 s).
//   node bench/web/page_figures.mjs          (after scripts/web.sh --build-only)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {kPageFiles, kWorker} from '../../scripts/write_service_worker.mjs';
import * as h from '../../tests/web/harness.mjs';

const kIdleSeconds = 10;
const kLoads = 5;

// What a first visit loads: every file the service worker keeps (the page's own with its
// scripts bundled, the game and the icons) and the worker itself.
const kGame = ['kw58-game.js', 'kw58-game.wasm'];
const own = kPageFiles.filter((f) => !kGame.includes(f));
const files = [...own, kWorker, ...kGame];
const gzipBytes = files.map((f) => zlib.gzipSync(fs.readFileSync(path.join(h.pageDir, f)), {level: 9}).length);
const pageBytes = gzipBytes.slice(0, -2).reduce((a, b) => a + b, 0);
console.log(`transfer size (gzip): ${(gzipBytes.reduce((a, b) => a + b, 0) / 1024).toFixed(1)} KB ` +
            `(the page's ${files.length - 2} files with the icons and ${kWorker} ${(pageBytes / 1024).toFixed(1)}, ` +
            `${files.slice(-2).map((f, i) => `${f} ${(gzipBytes[files.length - 2 + i] / 1024).toFixed(1)}`).join(', ')})`);

const server = await h.serve();
const browser = await h.launch();
try {
  // Load to first frame: navigation start to the first picture on the canvas, a fresh context
  // (no cache) each time; the median of a few loads.
  const loads = [];
  for (let i = 0; i < kLoads; ++i) {
    const {page, context} = await h.openGame(browser, server.url);
    loads.push(await page.evaluate(() => window.kw58.debug().firstFrameMs));
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`load to first frame: median ${loads[kLoads >> 1].toFixed(0)} ms ` +
              `(${loads.map((v) => v.toFixed(0)).join(', ')})`);

  // A first visit in a fresh profile, counted at the server until the service worker is active.
  {
    const counting = await h.serve();
    let requests = 0;
    let bytes = 0;
    counting.server.prependListener('request', (request, response) => {
      ++requests;
      for (const method of ['write', 'end']) {
        const original = response[method].bind(response);
        response[method] = (chunk, ...rest) => {
          if (chunk && typeof chunk !== 'function') bytes += Buffer.byteLength(chunk);
          return original(chunk, ...rest);
        };
      }
    });
    const {page, context} = await h.openGame(browser, counting.url);
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      if (registration.active.state !== 'activated') {
        await new Promise((done) => registration.active.addEventListener('statechange', done));
      }
    });
    console.log(`first visit: ${requests} requests, ${bytes} body bytes (${(bytes / 1024).toFixed(1)} KB)`);
    await context.close();
    counting.server.closeAllConnections();
    await counting.close();
  }

  // The picture's size (CSS pixels) where the page lays itself out for each size.
  {
    const sizes = [[320, 568], [360, 560], [375, 553], [390, 844], [667, 375], [740, 360], [844, 390],
                   [820, 1180], [1280, 800]];
    const {page, context} = await h.openGame(browser, server.url, {width: 390, height: 844, touch: true});
    const shown = [];
    for (const [width, height] of sizes) {
      await page.setViewportSize({width, height});
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
      shown.push(`${width} × ${height}: ${Math.round(r.width)} × ${Math.round(r.height)} ` +
                 `(${Math.round(100 * r.width / width)} % of the width, ${Math.round(100 * r.height / height)} % of the height)`);
    }
    console.log(`picture sizes: ${shown.join('; ')}`);
    await context.close();
  }

  const {page, context} = await h.openGame(browser, server.url);
  await h.settle(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  const before = await task();
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const busy = (await task()) - before;
  console.log(`CPU while waiting for a key: ${(100 * busy / kIdleSeconds).toFixed(2)} % of a core ` +
              `(${(busy * 1000).toFixed(0)} ms of tasks in ${kIdleSeconds} s)`);
} finally {
  await browser.close();
  await server.close();
}
