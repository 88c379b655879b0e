// What the page says when it cannot run: #error with the reason, instead of a blank box.
import {say} from './language.js';

export function showFailure(text) {
  document.getElementById('loading').hidden = true;
  document.getElementById('error-title').textContent = say('errorTitle');
  document.getElementById('error-text').textContent = text;
  document.getElementById('error').hidden = false;
}
