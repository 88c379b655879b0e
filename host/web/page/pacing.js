// The page's side of the game's waits (host/web/page_bridge.h): a delay sleeps on a timer to its
// deadline and a wait for a key sleeps until a key comes, so the page's main thread is idle
// between the game's steps. Nothing spins: a step drawn before a delay is only seen at the next
// display frame anyway, and what a timer fires late the web host makes up in the delays after.
//
//   const pacing = createPacing(() => queue.length > 0);
//   Module.kw58Page.waitUntil = pacing.waitUntil;  (and waitForInput, yieldToBrowser)
//   queue.push(key); pacing.wake();

// How many delays' lateness the figures keep (a race has about 400).
const kLateSamples = 2000;

function freshFigures() {
  return {delays: 0, nominalMs: 0, firstStart: -1, lastEnd: -1, lateMs: []};
}

// `hasInput()` tells whether the page holds a key the game has not taken yet.
export function createPacing(hasInput) {
  let figures = freshFigures();
  let wake = null;
  let waiting = false;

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
    let now = performance.now();
    while (now < deadline) {
      await sleep(Math.ceil(deadline - now));
      now = performance.now();
    }
    if (figures.firstStart < 0) figures.firstStart = start;
    figures.lastEnd = now;
    ++figures.delays;
    figures.nominalMs += length;
    if (figures.lateMs.length < kLateSamples) figures.lateMs.push(now - deadline);
  }

  function waitForInput(timeoutMs) {
    if (hasInput()) return Promise.resolve();
    waiting = true;
    return new Promise((resolve) => {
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
