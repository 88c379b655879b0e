// The line under the picture: which screen this is and what its keys do, in the page's
// language, naming the words of the game's screens. While the game is busy between screens the
// last line stays.
import {textKey} from './current_screen.js';
import {onScreens, texts} from './language.js';

export function showCaption(element, info) {
  if (info.screen === 'none') return;
  element.textContent = onScreens(texts.caption[textKey(info)] ?? '', info.screens);
}
