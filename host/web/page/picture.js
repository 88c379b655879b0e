// The game's picture on the canvas: the frame as the game presented it, the blinking entry
// cursor drawn over it (host/common/entry_cursor.h: the last rows of its text cell), scaled into
// the picture's place as the game's layout rule says.
import {
  kCellHeight, kCellWidth, kCursorBlinkHalfPeriodMs, kEntryCursorRows, kScreenHeight as kHeight,
  kScreenWidth as kWidth, kTextColours, kTextColumns, kTextRows,
} from './constants.js';
import {cellRect, pictureLayout} from './game_rules.js';

// Room around the picture for the canvas's focus ring, in CSS pixels.
const kRingRoom = 3;

export class Picture {
  constructor(stage, canvas) {
    this.stage = stage;
    this.canvas = canvas;
    this.view = canvas.getContext('2d', {alpha: false, desynchronized: true});
    this.square = false;
    this.layout = null;
    this.frame = new ImageData(kWidth, kHeight);
    this.frames = 0;
    // The frame with the cursor, then (at 4:3) repeated a whole number of times.
    this.source = document.createElement('canvas');
    this.source.width = kWidth;
    this.source.height = kHeight;
    this.sourceView = this.source.getContext('2d', {alpha: false});
    this.repeated = document.createElement('canvas');
    this.repeatedView = this.repeated.getContext('2d', {alpha: false});
    this.cursor = {on: false, row: 1, column: 1, colour: 7};
    this.blinkOn = true;
    this.blinkTimer = 0;
    this.onLayout = () => {};
  }

  // Puts the canvas in the stage's middle, as large as the layout rule allows; the game must be
  // running (the rule comes from it).
  relayout() {
    const ratio = window.devicePixelRatio || 1;
    const room = 2 * kRingRoom;
    const width = Math.max(1, Math.floor((this.stage.clientWidth - room) * ratio));
    const height = Math.max(1, Math.floor((this.stage.clientHeight - room) * ratio));
    const layout = pictureLayout(width, height, this.square);
    layout.ratio = ratio;
    // The area and where the rule put the picture in it, for the text cells' rule.
    layout.area = {width, height, x: layout.x, y: layout.y};
    layout.x += kRingRoom * ratio;
    // Under a tall stage (a phone held upright) the picture sits at the top, next to the
    // caption and keys below rather than in the middle of the space.
    layout.y = (this.stage.clientHeight > this.stage.clientWidth ? 0 : layout.y) + kRingRoom * ratio;
    this.layout = layout;
    const canvas = this.canvas;
    canvas.width = layout.width;
    canvas.height = layout.height;
    canvas.style.left = layout.x / ratio + 'px';
    canvas.style.top = layout.y / ratio + 'px';
    canvas.style.width = layout.width / ratio + 'px';
    canvas.style.height = layout.height / ratio + 'px';
    this.repeated.width = kWidth * layout.columnScale;
    this.repeated.height = kHeight * layout.rowScale;
    this.render();
    this.onLayout();
  }

  // `rgba` is the whole picture, of which only rows top..bottom - 1 changed (none when
  // top == bottom: only the cursor did).
  present(rgba, top, bottom, cursor) {
    const rowBytes = kWidth * 4;
    if (bottom > top) {
      this.frame.data.set(rgba.subarray(top * rowBytes, bottom * rowBytes), top * rowBytes);
    }
    const c = this.cursor;
    const cursorMoved = c.on !== cursor.on || c.row !== cursor.row || c.column !== cursor.column ||
        c.colour !== cursor.colour;
    Object.assign(c, cursor);
    // A change starts the cursor visible, as in the window.
    this.restartBlink();
    this.render(cursorMoved ? null : {top, bottom});
    ++this.frames;
  }

  hideCursor() {
    this.cursor.on = false;
    this.restartBlink();
    this.render();
  }

  // Draws the picture's rows band.top..band.bottom - 1 (all of them without a band, and all
  // while the cursor shows): a race step changes a few rows, and drawing only those keeps the
  // page's main thread idle between steps.
  render(band) {
    if (!this.layout) return;
    const {sourceView, cursor, view, layout} = this;
    const cursorShown = cursor.on && this.blinkOn;
    const top = band && !cursorShown ? band.top : 0;
    const bottom = band && !cursorShown ? band.bottom : kHeight;
    if (bottom <= top) return;
    const rows = bottom - top;
    sourceView.putImageData(this.frame, 0, 0, 0, top, kWidth, rows);
    if (cursorShown) {
      // Column 81 means the next character wraps; the cursor stays in sight at column 80.
      const column = Math.min(Math.max(cursor.column, 1), kTextColumns);
      const row = Math.min(Math.max(cursor.row, 1), kTextRows);
      sourceView.fillStyle = kTextColours[cursor.colour & 7];
      sourceView.fillRect((column - 1) * kCellWidth, row * kCellHeight - kEntryCursorRows,
                          kCellWidth, kEntryCursorRows);
    }
    if (layout.interpolated) {
      // Whole-number repetition first, then one small linear step: only where two repeated
      // rows meet does an output row mix them. The step is drawn whole but clipped to the
      // band's rows and two beyond, none of which mixes a row outside the band.
      this.repeatedView.imageSmoothingEnabled = false;
      this.repeatedView.drawImage(this.source, 0, top, kWidth, rows, 0, top * layout.rowScale,
                                  this.repeated.width, rows * layout.rowScale);
      const first = Math.max(0, Math.floor(top * layout.height / kHeight) - 2);
      const end = Math.min(layout.height, Math.ceil(bottom * layout.height / kHeight) + 2);
      view.save();
      view.beginPath();
      view.rect(0, first, layout.width, end - first);
      view.clip();
      view.imageSmoothingEnabled = true;
      view.imageSmoothingQuality = 'low';
      view.drawImage(this.repeated, 0, 0, layout.width, layout.height);
      view.restore();
    } else {
      // Whole-number scales: each row of the band lands on whole rows.
      const scale = layout.height / kHeight;
      view.imageSmoothingEnabled = false;
      view.drawImage(this.source, 0, top, kWidth, rows, 0, top * scale, layout.width,
                     rows * scale);
    }
  }

  restartBlink() {
    clearInterval(this.blinkTimer);
    this.blinkTimer = 0;
    this.blinkOn = true;
    if (!this.cursor.on) return;
    this.blinkTimer = setInterval(() => {
      this.blinkOn = !this.blinkOn;
      this.render();
    }, kCursorBlinkHalfPeriodMs);
  }

  // The page pixels (CSS, relative to the stage) of text cell (row, column), both from 1.
  cellRect(row, column) {
    const l = this.layout;
    const cell = cellRect(l.area, this.square, row, column);
    const r = l.ratio;
    return {x: (cell.x - l.area.x + l.x) / r, y: (cell.y - l.area.y + l.y) / r,
            width: cell.width / r, height: cell.height / r};
  }
}
