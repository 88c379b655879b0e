// Which keys the page takes for the game and which it leaves to the browser: the current
// screen's own keys only; during line entry any character and the entry's keys; on a screen
// that takes any key (and while the game is busy, so that keys typed ahead are kept) the plain
// keys, never Tab, F1..F10 or a Ctrl combination. The same goes while keys typed ahead wait for
// the game: the screen they will reach is not up yet.

import {kNamedKeys} from './constants.js';

// Keys with no modifier that a player may press for "any key": the named keys but Tab.
const kPlainTokens = new Set(kNamedKeys.filter((token) => token !== 'tab'));

function isCharacter(key) {
  return key.text !== undefined || (key.token.length === 1);
}

// Whether the screen's table lists `key`, with a button (keys) or without (moreKeys: Ctrl+C
// breaking line entry).
function listed(info, key) {
  if (key.token === undefined) return false;
  const token = key.token.length === 1 ? key.token.toLowerCase() : key.token;
  const lists = (row) => row.key === token || row.key === key.token;
  return info.keys.some(lists) || info.moreKeys.some(lists);
}

// `lineEntry`: the game reads a line (the host says so even before the screen's table comes);
// `typedAhead`: the game has keys it has not taken yet.
export function screenTakes(info, key, lineEntry, typedAhead) {
  if (!key || key.token === 'tab') return false;
  // A table that takes text (line entry) takes any character.
  if (lineEntry || info.text) return isCharacter(key) || listed(info, key);
  if (info.anyKey || info.screen === 'none' || typedAhead) {
    return isCharacter(key) || kPlainTokens.has(key.token) || listed(info, key);
  }
  return listed(info, key);
}
