// A speed-1 race on the page in headless Chromium: wall time against the 414 delays' nominal
// 10.35 s, how late the first 200 of those 25 ms delays end, and the page's main-thread CPU
// during the race (CDP Performance.getMetrics TaskDuration: every task the renderer's main
// thread ran, the game's wasm, the page's script, style, layout and painting).
//   node bench/web/race_pacing.mjs        (after scripts/web.sh --build-only or the web preset)
//   KW58_BENCH_DETAIL=1 adds the latest delays.
import * as h from '../../tests/web/harness.mjs';

const server = await h.serve();
const browser = await h.launch();
try {
  const {page, context} = await h.openGame(browser, server.url, {query: '?clock=21:30:15.25'});
  await h.settle(page);
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  await page.evaluate(() => window.kw58.debug(true));
  const taskBefore = await task();
  const wallBefore = performance.now();
  await h.keys(page, 'g');
  const busy = (await task()) - taskBefore;
  const outside = (performance.now() - wallBefore) / 1000;
  const {pacing} = await page.evaluate(() => window.kw58.debug());
  const late = pacing.lateMs.slice(0, 200);
  const mean = late.reduce((a, b) => a + b, 0) / late.length;
  const worst = Math.max(...late);
  const wall = pacing.lastEnd - pacing.firstStart;
  console.log(`race delays ${pacing.delays}, nominal ${pacing.nominalMs.toFixed(0)} ms, ` +
              `wall ${wall.toFixed(0)} ms, wall / nominal ${(wall / pacing.nominalMs).toFixed(4)}`);
  if (process.env.KW58_BENCH_DETAIL) {
    const all = pacing.lateMs.map((v, i) => [v, i]).sort((a, b) => b[0] - a[0]);
    console.log('latest', JSON.stringify(all.slice(0, 12).map(([v, i]) => [i, +v.toFixed(1)])),
                'sum late', pacing.lateMs.reduce((a, b) => a + b, 0).toFixed(1));
  }
  console.log(`200 delays of 25 ms: mean error ${mean.toFixed(3)} ms, worst ${worst.toFixed(3)} ms`);
  console.log(`main-thread CPU during the race: ${(100 * busy / outside).toFixed(1)} % of a core ` +
              `(${(busy * 1000).toFixed(0)} ms of tasks in ${outside.toFixed(2)} s)`);
} finally {
  await browser.close();
  await server.close();
}
