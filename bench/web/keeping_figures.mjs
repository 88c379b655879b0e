// What keeping the game costs on the page, in headless Chromium: the time the page spends on
// the record's lines during a speed-1 race (the lines into storage as they come) against the
// race's wall time, and how long a kept 20-race game takes to come back: from the moment the
// game asks for the kept record to the moment it is back on the player's screen (the replay
// with no delays), and from the reload to the Continue offer.
//   node bench/web/keeping_figures.mjs          plays the 20 races first (about 4 minutes)
//   KW58_BENCH_RECORD=FILE node bench/web/keeping_figures.mjs   keeps that game in FILE, and
//                                                takes it from there when FILE exists
import fs from 'node:fs';
import * as h from '../../tests/web/harness.mjs';

const kRaces = 20;
const kClock = '21:30:15.25';

async function boardWithStake(page) {
  await h.keys(page, 'g');
  await h.keys(page, '1', '2', '3', '4', '5', '6');
  await h.keys(page, 'g');
  await h.keys(page, 'p');
  await h.keys(page, '1', '0', 'Enter');
}

const server = await h.serve();
const browser = await h.launch();
try {
  const {page, context} = await h.openGame(browser, server.url, {query: `?clock=${kClock}`});
  await h.settle(page);
  const saved = process.env.KW58_BENCH_RECORD;
  const races = [];
  if (saved && fs.existsSync(saved)) {
    await page.evaluate((text) => {
      localStorage.setItem('kw58.kept.chunk.0', text);
      localStorage.setItem('kw58.kept.meta', JSON.stringify({chunks: 1, money: null}));
      localStorage.setItem('kw58.kept.owner', 'the benchmark');
    }, fs.readFileSync(saved, 'utf8'));
  } else {
    for (let race = 0; race < kRaces; ++race) {
      await boardWithStake(page);
      const before = (await page.evaluate(() => window.kw58.debug(true))).keeping;
      await h.keys(page, 'g');
      const {pacing, keeping} = await page.evaluate(() => window.kw58.debug());
      races.push({wall: pacing.lastEnd - pacing.firstStart, lines: keeping.lines - before.lines,
                  ms: keeping.keepingMs - before.keepingMs});
      await h.keys(page, 'x');
    }
    await boardWithStake(page);
    if (saved) fs.writeFileSync(saved, await page.evaluate(() => window.kw58.record()));
    const share = races.map((r) => 100 * r.ms / r.wall).sort((a, b) => a - b);
    const lines = races.reduce((a, r) => a + r.lines, 0) / races.length;
    console.log(`keeping the record during a race: ${lines.toFixed(0)} lines a race, ` +
                `${share[0].toFixed(4)}-${share[share.length - 1].toFixed(4)} % of the race's wall time ` +
                `(median ${share[share.length >> 1].toFixed(4)} %)`);
  }
  const record = await page.evaluate(() => localStorage.getItem('kw58.kept.chunk.0').length);
  const reloadAt = Date.now();
  await page.reload();
  await page.locator('#continue').waitFor({state: 'visible', timeout: 60000});
  const offerMs = Date.now() - reloadAt;
  const {keeping} = await page.evaluate(() => window.kw58.debug());
  const clickAt = await page.evaluate(() => performance.now());
  await page.locator('#continue').click();
  await h.settle(page);
  console.log(`continuing a ${kRaces}-race game (${(record / 1024).toFixed(0)} KB): the replay to the ` +
              `player's screen ${(keeping.continuedAt - keeping.keptAt).toFixed(0)} ms, reload to the ` +
              `offer ${offerMs} ms, Continue to the picture ${(await page.evaluate((t) => performance.now() - t, clickAt)).toFixed(0)} ms`);
  await context.close();
} finally {
  await browser.close();
  server.server.closeAllConnections();
  await server.close();
}
