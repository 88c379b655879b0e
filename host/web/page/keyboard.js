// A key press as the game's key: {token} in the script's key names ('g', 'up', 'enter', 'f1',
// 'shift-f1', 'ctrl-c', 'space', ...) or {text} for a character outside ASCII; null for what is
// no key of the game (a modifier alone, F11 and up, Alt with anything, an input method at work).
import {kCtrlPrefix, kFunctionKeys, kFunctionPrefix, kShiftedFunctionPrefix} from './constants.js';

// The browser's names of the keys the game names, and the game's token for each.
export const kNamed = {
  ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right', Home: 'home',
  End: 'end', Insert: 'ins', Delete: 'del', PageUp: 'pgup', PageDown: 'pgdn', Enter: 'enter',
  Escape: 'esc', Backspace: 'bs', Tab: 'tab',
};

export function gameKeyOf(e) {
  if (e.isComposing || e.keyCode === 229) return null;  // the input method has it
  if (e.metaKey) return null;
  // Ctrl with Alt is AltGr on many layouts, whose characters arrive as text.
  const altGraph = e.ctrlKey && e.altKey;
  if (e.altKey && !altGraph) return null;
  const f = /^F(\d\d?)$/.exec(e.key);
  if (f) {
    const n = +f[1];
    if (n < 1 || n > kFunctionKeys || e.ctrlKey) return null;
    return {token: (e.shiftKey ? kShiftedFunctionPrefix : kFunctionPrefix) + n};
  }
  if (Object.prototype.hasOwnProperty.call(kNamed, e.key)) {
    return e.ctrlKey ? null : {token: kNamed[e.key]};
  }
  if (e.ctrlKey && !altGraph) {
    const letter = /^Key([A-Z])$/.exec(e.code);
    return letter ? {token: kCtrlPrefix + letter[1].toLowerCase()} : null;
  }
  if ([...e.key].length !== 1) return null;
  if (e.key === ' ') return {token: 'space'};
  if (e.key > ' ' && e.key < '\x7f') return {token: e.key};
  return {text: e.key};
}
