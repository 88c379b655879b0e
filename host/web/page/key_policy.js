// Which keys the page takes for the game and which it leaves to the browser: the current
// screen's own keys only; during line entry any character and the entry's keys; on a screen
// that takes any key (and while the game is busy, so that keys typed ahead are kept) the plain
// keys, never Tab, F1..F10 or a Ctrl combination. The same goes while keys typed ahead wait for
// the game: the screen they will reach is not up yet.

// Keys with no modifier that a player may press for "any key".
const kPlainTokens = new Set(['space', 'enter', 'esc', 'bs', 'up', 'down', 'left', 'right',
                              'home', 'end', 'ins', 'del', 'pgup', 'pgdn']);
// Line entry reads characters, and Ctrl+C breaks the program there as natively.
const kEntryExtras = new Set(['ctrl-c']);

function isCharacter(key) {
  return key.text !== undefined || (key.token.length === 1);
}

function listed(info, key) {
  if (key.token === undefined) return false;
  const token = key.token.length === 1 ? key.token.toLowerCase() : key.token;
  return info.keys.some((row) => row.key === token || row.key === key.token);
}

// `lineEntry`: the game reads a line (the host says so even before the screen's table comes);
// `typedAhead`: the game has keys it has not taken yet.
export function screenTakes(info, key, lineEntry, typedAhead) {
  if (!key || key.token === 'tab') return false;
  if (lineEntry || info.screen === 'entry') {
    return isCharacter(key) || listed(info, key) || kEntryExtras.has(key.token);
  }
  if (info.anyKey || info.screen === 'none' || typedAhead) {
    return isCharacter(key) || key.token === 'space' || kPlainTokens.has(key.token) ||
        listed(info, key);
  }
  return listed(info, key);
}
