// The game's picture on the canvas: the frame as the game presented it, the blinking entry
// cursor drawn over it, scaled into the picture's place as the game's layout rule says.
import {pictureLayout} from './game_rules.js';

export const kWidth = 640;
export const kHeight = 400;
const kCellWidth = 8;
const kCellHeight = 16;
const kTextColumns = 80;
const kTextRows = 25;
const kCursorRows = 2;
const kBlinkHalfPeriodMs = 300;
// Room around the picture for the canvas's focus ring, in CSS pixels.
const kRingRoom = 3;
const kTextColours = ['#000000', '#0000ff', '#00ff00', '#00ffff',
                      '#ff0000', '#ff00ff', '#ffff00', '#ffffff'];

export class Picture {
  constructor(stage, canvas) {
    this.stage = stage;
    this.canvas = canvas;
    this.view = canvas.getContext('2d', {alpha: false});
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

  // Whether the repeated picture is not the final size, so one more step scales it.
  stepped() {
    const l = this.layout;
    return l.columnScale * kWidth !== l.width || l.rowScale * kHeight !== l.height;
  }

  present(rgba, cursor) {
    this.frame.data.set(rgba);
    Object.assign(this.cursor, cursor);
    // A change starts the cursor visible, as in the window.
    this.restartBlink();
    this.render();
    ++this.frames;
  }

  hideCursor() {
    this.cursor.on = false;
    this.restartBlink();
    this.render();
  }

  render() {
    if (!this.layout) return;
    const {sourceView, cursor} = this;
    sourceView.putImageData(this.frame, 0, 0);
    if (cursor.on && this.blinkOn) {
      const column = Math.min(Math.max(cursor.column, 1), kTextColumns);
      const row = Math.min(Math.max(cursor.row, 1), kTextRows);
      sourceView.fillStyle = kTextColours[cursor.colour & 7];
      sourceView.fillRect((column - 1) * kCellWidth, row * kCellHeight - kCursorRows,
                          kCellWidth, kCursorRows);
    }
    const {view, layout} = this;
    if (this.stepped()) {
      // Whole-number repetition first, then one small step: only where two repeated pixels
      // meet does an output pixel mix them.
      this.repeatedView.imageSmoothingEnabled = false;
      this.repeatedView.drawImage(this.source, 0, 0, this.repeated.width, this.repeated.height);
      view.imageSmoothingEnabled = true;
      view.imageSmoothingQuality = 'low';
      view.drawImage(this.repeated, 0, 0, layout.width, layout.height);
    } else {
      view.imageSmoothingEnabled = false;
      view.drawImage(this.source, 0, 0, layout.width, layout.height);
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
    }, kBlinkHalfPeriodMs);
  }

  // The page pixels (CSS, relative to the stage) of text cell (row, column), both from 1.
  cellRect(row, column) {
    const l = this.layout;
    const edgeX = (x) => l.x + Math.floor(x * l.width / kWidth);
    const edgeY = (y) => l.y + Math.floor(y * l.height / kHeight);
    const left = edgeX((column - 1) * kCellWidth);
    const top = edgeY((row - 1) * kCellHeight);
    const r = l.ratio;
    return {x: left / r, y: top / r, width: (edgeX(column * kCellWidth) - left) / r,
            height: (edgeY(row * kCellHeight) - top) / r};
  }
}
