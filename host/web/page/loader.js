// Loads the game: its script and its .wasm, both at once, with the share of their bytes shown
// in #loading until the first picture; a file that fails says which one and how.
import {say} from './language.js';

export const kGameScript = 'kw58-game.js';
export const kGameWasm = 'kw58-game.wasm';

class LoadFailure extends Error {}

// Fetches `name` as `type` ('arraybuffer' or 'text'), reporting (loaded, total) as the bytes
// come: XMLHttpRequest's progress counts the bytes as sent, compressed or not, against the
// Content-Length (total 0 when the server gives none).
function fetchWithProgress(name, type, progress) {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open('GET', name);
    request.responseType = type;
    request.onprogress = (e) => progress(e.loaded, e.lengthComputable ? e.total : 0);
    request.onload = () => {
      if (request.status === 200) {
        resolve(request.response);
      } else {
        const status = `${request.status} ${request.statusText}`.trim();
        reject(new LoadFailure(say('fileFailed', name, status)));
      }
    };
    request.onerror = () => reject(new LoadFailure(say('fileFailed', name, say('fileFailedNetwork'))));
    request.send();
  });
}

function showProgress(element, parts) {
  const loaded = parts.reduce((sum, p) => sum + p.loaded, 0);
  const known = parts.every((p) => p.total > 0);
  if (known) {
    const total = parts.reduce((sum, p) => sum + p.total, 0);
    element.textContent = say('loading', Math.min(100, Math.floor(100 * loaded / total)));
  } else {
    element.textContent = say('loadingBytes', Math.floor(loaded / 1024));
  }
}

// Resolves to {script, wasm} (the script's text, the .wasm's bytes); rejects with the message
// to show.
export async function loadGameFiles(loadingElement) {
  const parts = [{loaded: 0, total: 0}, {loaded: 0, total: 0}];
  const progressOf = (part) => (loaded, total) => {
    part.loaded = loaded;
    part.total = total;
    showProgress(loadingElement, parts);
  };
  showProgress(loadingElement, parts);
  const [script, wasm] = await Promise.all([
    fetchWithProgress(kGameScript, 'text', progressOf(parts[0])),
    fetchWithProgress(kGameWasm, 'arraybuffer', progressOf(parts[1])),
  ]);
  return {script, wasm};
}

// Runs the game's script (already loaded) as a classic script.
export function runGameScript(text) {
  return new Promise((resolve, reject) => {
    const url = URL.createObjectURL(new Blob([text], {type: 'text/javascript'}));
    const element = document.createElement('script');
    element.src = url;
    element.onload = () => {
      URL.revokeObjectURL(url);
      resolve();
    };
    element.onerror = () => reject(new LoadFailure(say('fileFailed', kGameScript, 'script error')));
    document.body.appendChild(element);
  });
}
