// The page's side of the game's waits (host/web/page_bridge.h): a delay sleeps on a timer to its
// deadline and a wait for a key sleeps until a key comes, so the page's main thread is idle
// between the game's steps. Nothing spins: a step drawn before a delay is only seen at the next
// display frame anyway, and what a timer fires late the web host makes up in the delays after.
//
// The game's clock (now()) stands still while the page is hidden (another tab in front, the
// browser minimised), as the window's Pause holds it: a delay does not end and no key is taken
// until the page shows again, and then the game goes on where it was, its delays neither run
// on in the background nor rush afterwards.
//
//   const pacing = createPacing(() => queue.length > 0);
//   Module.kw58Page.waitUntil = pacing.waitUntil;  (and now, waitForInput, yieldToBrowser)
//   queue.push(key); pacing.wake();

// How many delays' lateness the figures keep (a race has about 400).
const kLateSamples = 2000;

function freshFigures() {
  return {delays: 0, nominalMs: 0, firstStart: -1, lastEnd: -1, lateMs: []};
}

const isHidden = () => document.visibilityState === 'hidden';

// `hasInput()` tells whether the page holds a key the game has not taken yet; `onResume()` is
// called when the page shows again after the game stood still.
export function createPacing(hasInput, onResume = () => {}) {
  let figures = freshFigures();
  let wake = null;
  let waiting = false;
  let hiddenSince = isHidden() ? performance.now() : -1;
  let hiddenMs = 0;
  let pauses = 0;
  let shown = [];

  const now = () => (hiddenSince >= 0 ? hiddenSince : performance.now()) - hiddenMs;
  const paused = () => hiddenSince >= 0;
  const whenShown = () => new Promise((resolve) => shown.push(resolve));
  document.addEventListener('visibilitychange', () => {
    if (isHidden() && hiddenSince < 0) {
      hiddenSince = performance.now();
      ++pauses;
    } else if (!isHidden() && hiddenSince >= 0) {
      hiddenMs += performance.now() - hiddenSince;
      hiddenSince = -1;
      const resumed = shown;
      shown = [];
      for (const resume of resumed) resume();
      onResume();
    }
  });

  // A message to oneself comes back after the browser's waiting tasks (input, painting),
  // without the clamp that nested timers get.
  const channel = new MessageChannel();
  const yielded = [];
  channel.port1.onmessage = () => {
    const resume = yielded.shift();
    if (resume) resume();
  };

  function yieldToBrowser() {
    return new Promise((resolve) => {
      yielded.push(resolve);
      channel.port2.postMessage(0);
    });
  }

  function sleep(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
  }

  async function waitUntil(start, length, deadline, yieldFirst) {
    if (yieldFirst) await yieldToBrowser();
    // Timers take whole milliseconds and cut a fraction off: rounded up, a sleep never ends
    // early.
    let at = now();
    while (at < deadline || paused()) {
      await (paused() ? whenShown() : sleep(Math.ceil(deadline - at)));
      at = now();
    }
    if (figures.firstStart < 0) figures.firstStart = start;
    figures.lastEnd = at;
    ++figures.delays;
    figures.nominalMs += length;
    if (figures.lateMs.length < kLateSamples) figures.lateMs.push(at - deadline);
  }

  async function waitForInput(timeoutMs) {
    if (paused()) await whenShown();
    if (hasInput()) return;
    waiting = true;
    await new Promise((resolve) => {
      const done = () => {
        clearTimeout(timer);
        wake = null;
        waiting = false;
        resolve();
      };
      const timer = setTimeout(done, timeoutMs);
      wake = done;
    });
  }

  return {
    now,
    // While the page is hidden the game takes no key.
    paused,
    pauses: () => pauses,
    // Whether the game stands held in a wait for the page to show again.
    held: () => shown.length > 0,
    waitUntil,
    waitForInput,
    yieldToBrowser,
    // A key arrived, or the game ended: a wait for input returns now.
    wake() {
      if (wake) wake();
    },
    // True while the game sleeps waiting for a key.
    waiting: () => waiting,
    // The delays since the last reset: their count, nominal length, first start, last end (on
    // performance.now()) and how late each ended (ms).
    figures(reset) {
      const out = Object.assign({}, figures);
      if (reset) figures = freshFigures();
      return out;
    },
  };
}
