// The rules the game's code owns, asked of the wasm once it runs (host/web/page_bridge.h): where
// the picture goes in an area and how it is scaled there, and the name of a saved picture.

let game = null;

export function useGame(module) {
  game = module;
}

// {x, y, width, height, rowScale, columnScale} of the picture in a width x height area (the
// same units as given): square pixels at the largest whole-number scale that fits, or 4:3.
export function pictureLayout(width, height, square) {
  return JSON.parse(game.ccall('kw58_picture_layout', 'string', ['number', 'number', 'number'],
                               [width, height, square ? 1 : 0]));
}

// kw58-YYYYMMDD-HHMMSS.png, with -N for the Nth picture within one second.
export function pictureName(date, n) {
  return game.ccall('kw58_picture_name', 'string',
                    ['number', 'number', 'number', 'number', 'number', 'number', 'number'],
                    [date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(),
                     date.getMinutes(), date.getSeconds(), n]);
}
