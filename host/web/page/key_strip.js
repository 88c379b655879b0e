// The keys of the current screen as buttons (#keys): each shows the key, what it does in the
// page's language and the screen's own word for it; a tap is a press of that key. During line
// entry the same buttons make a number pad.
import {meaningsOf} from './current_screen.js';
import {language, onScreens, texts} from './language.js';

// The longest key name written at the full size.
const kShortCap = 5;

// A button's key as written on it: a letter in capitals, a named key by its sign.
function capOf(token) {
  if (Object.prototype.hasOwnProperty.call(texts.keyName, token)) return texts.keyName[token];
  return token.length === 1 ? token.toUpperCase() : token;
}

function span(className, text) {
  const element = document.createElement('span');
  element.className = className;
  element.textContent = text;
  return element;
}

export class KeyStrip {
  // `press(token)` is called for each tap.
  constructor(element, press) {
    this.element = element;
    this.shown = '';
    // A tap keeps the focus where it is (on the picture), so the keyboard goes on working.
    element.addEventListener('mousedown', (e) => e.preventDefault());
    element.addEventListener('click', (e) => {
      const button = e.target.closest('button[data-key]');
      if (button && !button.disabled) press(button.dataset.key);
    });
  }

  show(info) {
    // While the game is busy the last screen's keys stay, switched off, so nothing jumps.
    if (info.screen === 'none') {
      for (const button of this.element.children) button.disabled = true;
      this.shown = '';
      return;
    }
    const shape = JSON.stringify([info.screen, info.channel, info.anyKey, info.keys, info.screens]);
    if (shape === this.shown) return;
    this.shown = shape;
    const meanings = meaningsOf(texts.meaning, info);
    const buttons = info.keys.map(({key, word}) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'key';
      button.dataset.key = key;
      // The strip is for pointing; the keyboard has these keys itself, so Tab passes them by.
      button.tabIndex = -1;
      const cap = span('cap', capOf(key));
      // A key named by a word ("Backspace") takes a smaller letter to fit a phone's button.
      if (capOf(key).length > kShortCap) cap.classList.add('long');
      if (word) {
        const own = span('word', word);
        own.lang = info.screens === 'en' ? 'en' : 'ja';
        cap.append(' ', own);
      }
      button.append(cap);
      // Where the screen's own word or the key's name says it already ("Start", "Enter"), the
      // meaning is not repeated.
      const told = onScreens(meanings[key] || '', info.screens);
      const said = [word, capOf(key)].some((shown) => shown.toLowerCase() === told.toLowerCase());
      const meaning = said ? '' : told;
      // The button is named by what it shows, in the order it shows it ("1 速度 Speed"); the
      // space between the parts is only for that name.
      if (meaning) button.append(' ', span('meaning', meaning));
      button.lang = language;
      return button;
    });
    this.element.classList.toggle('pad', info.text);
    this.element.replaceChildren(...buttons);
  }

  clear() {
    this.shown = '';
    this.element.replaceChildren();
  }
}
