// The picture as a file, 640 x 400 RGB exactly as the game drew it (no entry cursor), as the
// native snapshots are: as a data URL for window.kw58.picture(), and downloaded under the
// game's screenshot name for "Save picture".
import {pictureName} from './game_rules.js';
import {encodeRgbPng} from './png_rgb.js';

export async function pictureDataUrl(frame) {
  const png = await encodeRgbPng(frame);
  const reader = new FileReader();
  return new Promise((resolve, reject) => {
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(new Blob([png], {type: 'image/png'}));
  });
}

let lastSecond = -1;
let count = 0;

export async function savePicture(frame) {
  const now = new Date();
  const second = Math.floor(now.getTime() / 1000);
  count = second === lastSecond ? count + 1 : 1;
  lastSecond = second;
  downloadBlob(new Blob([await encodeRgbPng(frame)], {type: 'image/png'}), pictureName(now, count));
}

// Hands `blob` to the browser as a download named `name` (the picture, and the kept record).
export function downloadBlob(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}
