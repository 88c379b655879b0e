// The picture as a file, 640 x 400 exactly as the game drew it (no entry cursor), encoded by the
// browser's own PNG encoder: as a data URL for window.kw58.picture(), and downloaded under the
// game's screenshot name for "Save picture".
import {pictureName} from './game_rules.js';
import {kHeight, kWidth} from './picture.js';

function canvasOf(frame) {
  const canvas = document.createElement('canvas');
  canvas.width = kWidth;
  canvas.height = kHeight;
  canvas.getContext('2d', {alpha: false}).putImageData(frame, 0, 0);
  return canvas;
}

export function pictureDataUrl(frame) {
  return canvasOf(frame).toDataURL('image/png');
}

let lastSecond = -1;
let count = 0;

export function savePicture(frame) {
  const now = new Date();
  const second = Math.floor(now.getTime() / 1000);
  count = second === lastSecond ? count + 1 : 1;
  lastSecond = second;
  const name = pictureName(now, count);
  canvasOf(frame).toBlob((blob) => {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }, 'image/png');
}
