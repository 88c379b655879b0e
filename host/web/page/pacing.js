// The page's side of the game's waits: for a key, for a delay's deadline, for one turn of the
// browser. Module.kw58Page takes these functions as they are.

// A delay sleeps on a timer until this long before its deadline and spins the rest. A timer
// fires late while the page paints (a few ms for a large canvas drawn without a GPU); a
// spin holds painting back until the deadline, where yielding would let it in just before.
const kSpinMs = 6;
const kLateSamples = 2000;

function freshFigures() {
  return {delays: 0, nominalMs: 0, firstStart: -1, lastEnd: -1, lateMs: []};
}

// `keys` is the page's KeyQueue: waitForInput returns as soon as it holds a key.
export function createPacing(keys) {
  let figures = freshFigures();
  let waiting = false;

  // A message to oneself comes back after the browser's waiting tasks, without the clamp
  // that nested timers get.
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
    const left = deadline - performance.now();
    if (left > kSpinMs) await sleep(left - kSpinMs);
    let now = performance.now();
    while (now < deadline) now = performance.now();
    if (figures.firstStart < 0) figures.firstStart = start;
    figures.lastEnd = now;
    ++figures.delays;
    figures.nominalMs += length;
    if (figures.lateMs.length < kLateSamples) figures.lateMs.push(now - deadline);
  }

  function waitForInput(timeoutMs) {
    if (keys.length > 0 || keys.closed) return Promise.resolve();
    waiting = true;
    return new Promise((resolve) => {
      let cancel = null;
      const finish = () => {
        waiting = false;
        clearTimeout(timer);
        cancel();
        resolve();
      };
      const timer = setTimeout(finish, timeoutMs);
      cancel = keys.onNextKey(finish);
    });
  }

  return {
    waitForInput,
    waitUntil,
    yieldToBrowser,
    isWaiting: () => waiting,
    // Figures for the tests and benchmarks; `reset` starts them afresh.
    figures(reset) {
      const out = Object.assign({}, figures);
      if (reset) figures = freshFigures();
      return out;
    },
  };
}
