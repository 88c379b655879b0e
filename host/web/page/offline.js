// The page on the machine: a service worker (sw.js, written by the build with every file's
// content hash) keeps one whole version of the page's files, so that later visits load with no
// network and the page can be installed as an app. A new version is fetched and checked in the
// background at a visit; it takes over once this page has loaded everything it fetches (it
// fetches nothing after its files, so its own version stays whole), and at once with a reload
// when the player has not touched the game yet, else at the next visit.

// `loaded`: a promise that resolves once the page has all its files; `untouched()`: whether
// a reload would lose nothing.
export function keepOffline(loaded, untouched) {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (reloading || !untouched()) return;
    reloading = true;
    location.reload();
  });
  const takeOver = async (worker) => {
    await loaded;
    worker.postMessage('take-over');
  };
  navigator.serviceWorker.register('sw.js').then((registration) => {
    // Only a worker that replaces one takes over; the first one serves from the next visit on.
    if (registration.waiting && navigator.serviceWorker.controller) takeOver(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) takeOver(worker);
      });
    });
  }).catch((error) => console.warn('kw58: the page is not kept for offline play:', error));
}
