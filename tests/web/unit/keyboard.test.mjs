// A browser's key press as the game's key: every named key, the function keys F1..F10 with and
// without Shift, letters in both cases, characters outside ASCII as text, Ctrl with a letter by
// its place on the keyboard, and what is no key of the game (an input method at work, Alt, Meta,
// F11 and up, a modifier alone).
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {gameKeyOf} from '../../../host/web/page/keyboard.js';

// A keydown event as the browser gives it: `key` and `code`, the modifiers off unless named.
function press(key, more = {}) {
  return {key, code: more.code || '', shiftKey: false, ctrlKey: false, altKey: false,
          metaKey: false, isComposing: false, keyCode: 0, ...more};
}

const cases = [
  // The named keys.
  {name: 'ArrowUp', event: press('ArrowUp'), want: {token: 'up'}},
  {name: 'ArrowDown', event: press('ArrowDown'), want: {token: 'down'}},
  {name: 'ArrowLeft', event: press('ArrowLeft'), want: {token: 'left'}},
  {name: 'ArrowRight', event: press('ArrowRight'), want: {token: 'right'}},
  {name: 'Home', event: press('Home'), want: {token: 'home'}},
  {name: 'End', event: press('End'), want: {token: 'end'}},
  {name: 'Insert', event: press('Insert'), want: {token: 'ins'}},
  {name: 'Delete', event: press('Delete'), want: {token: 'del'}},
  {name: 'PageUp', event: press('PageUp'), want: {token: 'pgup'}},
  {name: 'PageDown', event: press('PageDown'), want: {token: 'pgdn'}},
  {name: 'Enter', event: press('Enter'), want: {token: 'enter'}},
  {name: 'Escape', event: press('Escape'), want: {token: 'esc'}},
  {name: 'Backspace', event: press('Backspace'), want: {token: 'bs'}},
  {name: 'Tab', event: press('Tab'), want: {token: 'tab'}},
  {name: 'Shift+ArrowUp is the arrow', event: press('ArrowUp', {shiftKey: true}), want: {token: 'up'}},
  {name: 'Ctrl+ArrowUp is the browser\'s', event: press('ArrowUp', {ctrlKey: true}), want: null},
  // Function keys.
  {name: 'F1', event: press('F1'), want: {token: 'f1'}},
  {name: 'F5', event: press('F5'), want: {token: 'f5'}},
  {name: 'F10', event: press('F10'), want: {token: 'f10'}},
  {name: 'Shift+F1', event: press('F1', {shiftKey: true}), want: {token: 'shift-f1'}},
  {name: 'Shift+F10', event: press('F10', {shiftKey: true}), want: {token: 'shift-f10'}},
  {name: 'F11 is the browser\'s full screen', event: press('F11'), want: null},
  {name: 'F12 is the browser\'s', event: press('F12'), want: null},
  {name: 'F24', event: press('F24'), want: null},
  {name: 'Ctrl+F1', event: press('F1', {ctrlKey: true}), want: null},
  {name: 'Alt+F4', event: press('F4', {altKey: true}), want: null},
  // Characters.
  {name: 'g', event: press('g', {code: 'KeyG'}), want: {token: 'g'}},
  {name: 'Shift+G keeps its case', event: press('G', {code: 'KeyG', shiftKey: true}), want: {token: 'G'}},
  {name: 'a digit', event: press('7', {code: 'Digit7'}), want: {token: '7'}},
  {name: 'a point', event: press('.', {code: 'Period'}), want: {token: '.'}},
  {name: 'Shift+1 gives its character', event: press('!', {code: 'Digit1', shiftKey: true}),
   want: {token: '!'}},
  {name: 'the space bar', event: press(' ', {code: 'Space'}), want: {token: 'space'}},
  {name: 'tilde, the last ASCII character', event: press('~'), want: {token: '~'}},
  {name: 'a full-width digit', event: press('５'), want: {text: '５'}},
  {name: 'a letter outside ASCII', event: press('é'), want: {text: 'é'}},
  {name: 'a character of two UTF-16 units', event: press('😀'), want: {text: '😀'}},
  // Ctrl with a letter: by the key's place, so a Cyrillic layout's Ctrl+C breaks too.
  {name: 'Ctrl+C', event: press('c', {code: 'KeyC', ctrlKey: true}), want: {token: 'ctrl-c'}},
  {name: 'Ctrl+Shift+C', event: press('C', {code: 'KeyC', ctrlKey: true, shiftKey: true}),
   want: {token: 'ctrl-c'}},
  {name: 'Ctrl+C on a Cyrillic layout', event: press('с', {code: 'KeyC', ctrlKey: true}),
   want: {token: 'ctrl-c'}},
  {name: 'Ctrl+1 is no key', event: press('1', {code: 'Digit1', ctrlKey: true}), want: null},
  // AltGr (Ctrl and Alt together) types a character.
  {name: 'AltGr+Q on a German layout', event: press('@', {code: 'KeyQ', ctrlKey: true, altKey: true}),
   want: {token: '@'}},
  {name: 'AltGr+E gives a euro sign', event: press('€', {code: 'KeyE', ctrlKey: true, altKey: true}),
   want: {text: '€'}},
  // No key of the game.
  {name: 'Alt+G', event: press('g', {code: 'KeyG', altKey: true}), want: null},
  {name: 'Meta+G', event: press('g', {code: 'KeyG', metaKey: true}), want: null},
  {name: 'Shift alone', event: press('Shift', {shiftKey: true}), want: null},
  {name: 'Control alone', event: press('Control', {ctrlKey: true}), want: null},
  {name: 'a dead key', event: press('Dead'), want: null},
  {name: 'an unidentified key', event: press('Unidentified'), want: null},
  {name: 'the input method composing', event: press('k', {code: 'KeyK', isComposing: true}), want: null},
  {name: 'the input method\'s key 229', event: press('Process', {keyCode: 229}), want: null},
  {name: 'Enter that ends a composition', event: press('Enter', {isComposing: true}), want: null},
];

test('a key press as the game\'s key', async (t) => {
  for (const c of cases) {
    await t.test(c.name, () => assert.deepEqual(gameKeyOf(c.event), c.want));
  }
});
