// Opened from a file on disk the browser runs no WebAssembly: say so, and how to serve the
// page, instead of showing nothing. True when the page was opened so.
import {say} from './language.js';

export function openedFromDisk() {
  if (location.protocol !== 'file:') return false;
  document.getElementById('loading').hidden = true;
  document.getElementById('error-title').textContent = say('errorTitle');
  document.getElementById('error-text').textContent = say('fromDisk');
  document.getElementById('error').hidden = false;
  return true;
}
