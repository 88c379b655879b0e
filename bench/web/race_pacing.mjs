// A speed-1 race on the page in headless Chromium: wall time against the 414 delays' nominal
// 10.35 s, and how late the first 200 of those 25 ms delays end.
//   node bench/web/race_pacing.mjs        (after scripts/web.sh --build-only or the web preset)
import * as h from '../../tests/web/harness.mjs';

const server = await h.serve();
const browser = await h.launch();
try {
  const {page} = await h.openGame(browser, server.url, {query: '?clock=21:30:15.25'});
  await h.settle(page);
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await page.evaluate(() => window.kw58.debug(true));
  await h.keys(page, 'g');
  const {pacing} = await page.evaluate(() => window.kw58.debug());
  const late = pacing.lateMs.slice(0, 200);
  const mean = late.reduce((a, b) => a + b, 0) / late.length;
  const worst = Math.max(...late);
  const wall = pacing.lastEnd - pacing.firstStart;
  console.log(`race delays ${pacing.delays}, nominal ${pacing.nominalMs.toFixed(0)} ms, ` +
              `wall ${wall.toFixed(0)} ms, wall / nominal ${(wall / pacing.nominalMs).toFixed(4)}`);
  const all = pacing.lateMs.map((v, i) => [v, i]).sort((a, b) => b[0] - a[0]);
  if (process.env.KW58_BENCH_DETAIL) console.log("latest", JSON.stringify(all.slice(0, 12).map(([v, i]) => [i, +v.toFixed(1)])), "sum late", pacing.lateMs.reduce((a, b) => a + b, 0).toFixed(1));
  console.log(`200 delays of 25 ms: mean error ${mean.toFixed(3)} ms, worst ${worst.toFixed(3)} ms`);
} finally {
  await browser.close();
  await server.close();
}
