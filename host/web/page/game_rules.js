// The rules the game's code owns, asked of the wasm once it runs (host/web/page_bridge.h): where
// the picture goes in an area and how it is scaled there, where a text cell is in it, and the
// name of a saved picture.

let game = null;

export function useGame(module) {
  game = module;
}

// Calls the wasm's export `name` with numbers and reads the string it returns. The export is
// called as it is, not through Module.ccall: while the game sleeps in one of its waits (nearly
// always) ccall hands back a Promise of the answer instead of the answer.
function ask(name, ...numbers) {
  return game.UTF8ToString(game['_' + name](...numbers));
}

// {x, y, width, height, rowScale, columnScale, interpolated} of the picture in a width x height area (the
// same units as given): square pixels at the largest whole-number scale that fits, or 4:3.
export function pictureLayout(width, height, square) {
  return JSON.parse(ask('kw58_picture_layout', width, height, square ? 1 : 0));
}

// {x, y, width, height} of text cell (row, column), both from 1, in the picture laid out in a
// `area.width` x `area.height` area.
export function cellRect(area, square, row, column) {
  return JSON.parse(ask('kw58_cell_rect', area.width, area.height, square ? 1 : 0, row, column));
}

// kw58-YYYYMMDD-HHMMSS.png, with -N for the Nth picture within one second.
export function pictureName(date, n) {
  return ask('kw58_picture_name', date.getFullYear(), date.getMonth() + 1, date.getDate(),
             date.getHours(), date.getMinutes(), date.getSeconds(), n);
}
