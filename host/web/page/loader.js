// Loads the game: its script and its .wasm, both at once, with the share of their bytes shown
// in #loading until the first picture; a file that fails says which one and how.
import {say} from './language.js';

export const kGameScript = 'kw58-game.js';
export const kGameWasm = 'kw58-game.wasm';

class LoadFailure extends Error {}

// The file's length as it arrives unpacked, 0 when unknown: a compressed answer's
// Content-Length counts the compressed bytes, while the browser counts what it unpacked, so
// then only the server's X-Uncompressed-Length (scripts/serve_page.mjs sends it) tells.
function unpackedLength(request) {
  const encoded = (request.getResponseHeader('Content-Encoding') || 'identity') !== 'identity';
  const length = request.getResponseHeader(encoded ? 'X-Uncompressed-Length' : 'Content-Length');
  return Number(length) > 0 ? Number(length) : 0;
}

// Fetches `name` as `type` ('arraybuffer' or 'text'), reporting (loaded, total) as the bytes
// come (total 0 when the server does not say).
function fetchWithProgress(name, type, progress) {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open('GET', name);
    request.responseType = type;
    let total = 0;
    request.onreadystatechange = () => {
      if (request.readyState === XMLHttpRequest.HEADERS_RECEIVED) {
        total = unpackedLength(request);
        progress(0, total);
      }
    };
    request.onprogress = (e) => progress(e.loaded, total);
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

// A part's total is null until its file starts to come, 0 when the server gives no length.
function showProgress(element, parts) {
  const loaded = parts.reduce((sum, p) => sum + p.loaded, 0);
  if (parts.some((p) => p.total === 0)) {
    element.textContent = say('loadingBytes', Math.floor(loaded / 1024));
  } else if (parts.some((p) => p.total === null)) {
    element.textContent = say('loading', 0);
  } else {
    const total = parts.reduce((sum, p) => sum + p.total, 0);
    element.textContent = say('loading', Math.min(100, Math.floor(100 * loaded / total)));
  }
}

// Resolves to {script, wasm} (the script's text, the .wasm's bytes); rejects with the message
// to show.
export async function loadGameFiles(loadingElement) {
  const parts = [{loaded: 0, total: null}, {loaded: 0, total: null}];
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

// Runs the game's script (already loaded) as a classic script. One that does not run (cut
// short on the way) says the game's file is damaged, not what the parser found.
export function runGameScript(text) {
  return new Promise((resolve, reject) => {
    const url = URL.createObjectURL(new Blob([text], {type: 'text/javascript'}));
    const element = document.createElement('script');
    let broken = false;
    const onError = (e) => {
      if (e.filename !== url) return;
      broken = true;
      e.preventDefault();
    };
    window.addEventListener('error', onError);
    element.src = url;
    element.onload = () => {
      window.removeEventListener('error', onError);
      URL.revokeObjectURL(url);
      if (broken) {
        reject(new LoadFailure(say('wasmDamaged', kGameScript)));
        return;
      }
      resolve();
    };
    element.onerror = () => reject(new LoadFailure(say('fileFailed', kGameScript, 'script error')));
    document.body.appendChild(element);
  });
}
