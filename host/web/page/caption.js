// The line under the picture: which screen this is and what its keys do, in the page's
// language. While the game is busy between screens the last line stays.
import {textKey} from './current_screen.js';
import {texts} from './language.js';

export function showCaption(element, info) {
  if (info.screen === 'none') return;
  element.textContent = texts.caption[textKey(info)] ?? '';
}
