// The page's service worker, written by scripts/write_service_worker.mjs: one version of the
// page's files, each checked against its content hash as it is fetched, kept in a cache named
// by the version. Every file the page asks for comes from this worker's own cache, so a page
// never mixes files of two versions. A new version installs beside the old one and takes over
// when a page tells it to (host/web/page/offline.js); then the old caches go.
const kVersion = '@VERSION@';
// scripts/write_service_worker.mjs puts the page's files, {name: SHA-256 in hex}, in place of
// the empty object (a placeholder that leaves the template plain JavaScript, for the linter).
const kFiles = /* @FILES@ */ {};
const kCache = 'kw58-' + kVersion;
const kNames = new Set(Object.keys(kFiles));

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// The browser's own cache first: on a first visit the page has just fetched these files, and
// they need not come again. A copy there of another version is fetched anew from the server.
async function fetchChecked(cache, name) {
  // The page is opened as the folder, so that is the address its copy is cached under.
  const url = name === 'index.html' ? './' : name;
  for (const mode of ['force-cache', 'reload']) {
    const response = await fetch(url, {cache: mode});
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    if (digest === kFiles[name]) {
      await cache.put(name, response);
      return;
    }
  }
  throw new Error(`${name} on the server is not of version ${kVersion}`);
}

async function fillCache() {
  const cache = await caches.open(kCache);
  try {
    await Promise.all([...kNames].map((name) => fetchChecked(cache, name)));
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

self.addEventListener('install', (event) => event.waitUntil(fillCache()));

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
      keys.filter((key) => key.startsWith('kw58-') && key !== kCache).map((key) => caches.delete(key)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && name === '') name = 'index.html';
  if (!kNames.has(name)) return;
  event.respondWith(caches.open(kCache)
      .then((cache) => cache.match(name))
      .then((kept) => kept || fetch(request)));
});
