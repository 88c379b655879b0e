// The pace of a new game's roster building up on the page in headless Chromium: from G on the
// title to the finished roster (the last of its twenty frames presented), at speed 1 and at
// speed 10, three times each, with how many pictures of it in the making the page was handed.
//   node bench/web/roster_pace.mjs        (after scripts/web.sh --build-only or the web preset)
import * as h from '../../tests/web/harness.mjs';

// What the build-up draws: columns 1..36.
const kRosterWidth = 288;

const server = await h.serve();
const browser = await h.launch();
try {
  for (const speed of [1, 10]) {
    const runs = [];
    for (let run = 0; run < 3; ++run) {
      const {page, context} = await h.openGame(browser, server.url, {query: '?clock=21:30:15.25'});
      await h.settle(page);
      if (speed > 1) await h.burst(page, ['1', ...Array(speed - 1).fill('2'), '4']);
      await h.notePictures(page, kRosterWidth);
      await h.keys(page, 'g');
      const {pictures, pressedAt} = await h.notedPictures(page);
      const finished = pictures[pictures.length - 1];
      const built = pictures.find((p) => p.hash === finished.hash);
      const partial = new Set(pictures.filter((p) => p.hash !== finished.hash).map((p) => p.hash));
      runs.push(`${(built.at - pressedAt).toFixed(0)} ms/${partial.size}`);
      await context.close();
    }
    console.log(`speed ${speed}: G to the finished roster (ms, pictures between): ${runs.join(' ')}`);
  }
} finally {
  await browser.close();
  await server.close();
}
