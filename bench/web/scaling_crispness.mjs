// How crisp the 4:3 picture is on the canvas: the share of intermediate pixels (neither the
// black background's nor the white glyphs' colour) in a crop of text, the odds column of the
// board, scaled from 640 x 400 to 1024 x 768 (the 4:3 picture of a 1280 x 800 window at device
// pixel ratio 1) by each candidate rule, in headless Chromium's own canvas. Also the picture the
// page itself shows at 1280 x 800 (keys hidden), measured the same way.
//   node bench/web/scaling_crispness.mjs      (after scripts/web.sh --build-only)
import fs from 'node:fs';
import path from 'node:path';
import * as h from '../../tests/web/harness.mjs';

const kTarget = {width: 1024, height: 768};
// The odds column, "2 - 3" .. "5 - 6" and their odds, white on black (below the red cursor box).
const kCrop = {x: 264, y: 136, width: 144, height: 168};
const boardPng = fs.readFileSync(path.join(h.sourceDir, 'docs/screenshots/board.png'));

// Each rule: whole-number repetition (columns, rows) with nearest neighbour, then one step to
// the target with the canvas's smoothing of that quality (none: nearest neighbour throughout).
const kRules = [
  {name: 'today: repeat 2 x 2 (above), one linear step down', repeat: [2, 2], quality: 'low'},
  {name: 'one linear step up from 1 x 1', repeat: [1, 1], quality: 'low'},
  {name: 'repeat 2 x 2, one averaging step down (high quality)', repeat: [2, 2], quality: 'high'},
  {name: 'repeat 2 x 2, one averaging step down (medium quality)', repeat: [2, 2], quality: 'medium'},
  {name: 'repeat 4 x 4, one linear step down', repeat: [4, 4], quality: 'low'},
  {name: 'repeat 8 x 8, one linear step down', repeat: [8, 8], quality: 'low'},
  {name: 'nearest neighbour throughout (uneven pixel widths)', repeat: [1, 1], quality: null},
];

// In the page: scales `dataUrl` (or, when null, a pattern of one-pixel white lines on black,
// one every 8 columns and one every 8 rows) by `rule` and returns the target's RGBA pixels.
async function scaleInPage(page, rule, dataUrl) {
  return page.evaluate(async ({dataUrl, rule, target}) => {
    let image;
    if (dataUrl) {
      image = new Image();
      image.src = dataUrl;
      await image.decode();
    } else {
      image = document.createElement('canvas');
      image.width = 640;
      image.height = 400;
      const p = image.getContext('2d', {alpha: false});
      p.fillStyle = '#000';
      p.fillRect(0, 0, 640, 400);
      p.fillStyle = '#fff';
      for (let x = 3; x < 640; x += 8) p.fillRect(x, 0, 1, 400);
      for (let y = 3; y < 400; y += 8) p.fillRect(0, y, 640, 1);
    }
    const repeated = document.createElement('canvas');
    repeated.width = image.width * rule.repeat[0];
    repeated.height = image.height * rule.repeat[1];
    const r = repeated.getContext('2d', {alpha: false});
    r.imageSmoothingEnabled = false;
    r.drawImage(image, 0, 0, repeated.width, repeated.height);
    const out = document.createElement('canvas');
    out.width = target.width;
    out.height = target.height;
    const o = out.getContext('2d', {alpha: false});
    o.imageSmoothingEnabled = rule.quality !== null;
    if (rule.quality) o.imageSmoothingQuality = rule.quality;
    o.drawImage(repeated, 0, 0, target.width, target.height);
    return Array.from(o.getImageData(0, 0, target.width, target.height).data);
  }, {dataUrl, rule, target: kTarget});
}

const boardUrl = 'data:image/png;base64,' + boardPng.toString('base64');

// How wide a one-pixel line comes out, in output pixels of ink (white = 1), across all the
// lines of the pattern: {min, max} for the vertical lines and for the horizontal ones. Evenly
// scaled, every line is 1.6 wide and every row line 1.92 high.
function strokeWidths(pixels, width, height) {
  const ink = (x, y) => pixels[(y * width + x) * 4] / 255;
  const across = [];
  const down = [];
  // Along an output row in the middle of a band with no row line (source row 7), and down an
  // output column in the middle of a band with no column line (source column 7).
  const row = Math.floor(7.5 * height / 400);
  const column = Math.floor(7.5 * width / 640);
  for (let k = 0; k < 80; ++k) {
    let sum = 0;
    for (let x = Math.floor(8 * k * width / 640); x < Math.floor(8 * (k + 1) * width / 640); ++x) sum += ink(x, row);
    across.push(sum);
  }
  for (let k = 0; k < 50; ++k) {
    let sum = 0;
    for (let y = Math.floor(8 * k * height / 400); y < Math.floor(8 * (k + 1) * height / 400); ++y) sum += ink(column, y);
    down.push(sum);
  }
  const range = (v) => `${Math.min(...v).toFixed(2)}-${Math.max(...v).toFixed(2)}`;
  return `columns ${range(across)} px, rows ${range(down)} px`;
}

// {intermediate, background, glyph, share} over the crop of a width x height RGB(A) picture.
export function crispness(pixels, channels, width, height) {
  const x0 = Math.round(kCrop.x * width / 640);
  const x1 = Math.round((kCrop.x + kCrop.width) * width / 640);
  const y0 = Math.round(kCrop.y * height / 400);
  const y1 = Math.round((kCrop.y + kCrop.height) * height / 400);
  const counts = {intermediate: 0, background: 0, glyph: 0};
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const i = (y * width + x) * channels;
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      if (r === 0 && g === 0 && b === 0) ++counts.background;
      else if (r === 255 && g === 255 && b === 255) ++counts.glyph;
      else ++counts.intermediate;
    }
  }
  // Of the pixels that show anything of the text, the share that is neither colour.
  return Object.assign(counts, {share: counts.intermediate / (counts.intermediate + counts.glyph)});
}

function line(name, c, strokes = '') {
  return `${(100 * c.share).toFixed(1).padStart(5)} %  ${String(c.intermediate).padStart(5)} ` +
      `intermediate, ${String(c.glyph).padStart(5)} white  ${strokes.padEnd(36)}  ${name}`;
}

const browser = await h.launch();
const server = await h.serve();
try {
  const context = await browser.newContext({viewport: {width: 800, height: 600}, deviceScaleFactor: 1});
  const page = await context.newPage();
  await page.setContent('<!DOCTYPE html><title>scaling</title>');
  console.log(`640 x 400 -> ${kTarget.width} x ${kTarget.height}, crop of the board's odds ` +
              `column: share of intermediate pixels among those that show text; how wide a ` +
              `one-pixel line comes out (even: 1.60 and 1.92)`);
  for (const rule of kRules) {
    const pixels = await scaleInPage(page, rule, boardUrl);
    const strokes = strokeWidths(await scaleInPage(page, rule, null), kTarget.width, kTarget.height);
    console.log(line(rule.name, crispness(pixels, 4, kTarget.width, kTarget.height), strokes));
  }
  await context.close();

  // The page as it is, on its board at 1280 x 800 with the keys hidden.
  const game = await h.openGame(browser, server.url, {query: '?clock=21:30:15.25', width: 1280, height: 800});
  await game.page.evaluate(() => localStorage.setItem('kw58.keys', 'hidden'));
  await game.page.reload();
  await game.page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
  await h.settle(game.page);
  await h.keys(game.page, 'g');
  await h.keys(game.page, '1', '2', '3', '4', '5', '6');
  await h.keys(game.page, 'g');
  const shown = h.decodePng(await game.page.locator('#screen').screenshot());
  const layout = await game.page.evaluate(() => window.kw58.debug().layout);
  console.log(line(`the page at 1280 x 800: ${shown.width} x ${shown.height}, repeat ` +
                   `${layout.columnScale} x ${layout.rowScale}`,
                   crispness(shown.rgb, 3, shown.width, shown.height)));
  await game.context.close();
} finally {
  await browser.close();
  await server.close();
}
