// Keeping the game so that it can be continued (host/web/page_bridge.h has the calls): the
// game's record goes to the browser's storage line by line as the game writes it; at the next
// visit an unfinished one is handed back to the game, which replays it with nothing shown, and
// the page then offers "Continue (money N)" or "New game" over the screen the player left.
// Also here: the record as a download, a recording opened to watch, and the one notice when
// the game cannot be kept.
import {kRecordEndLine, kRecordKeyLine} from './constants.js';
import {KeptStore, StorageRefused, openStorage} from './kept_store.js';
import {sayKeeping} from './keeping_texts.js';
import {downloadBlob} from './picture_file.js';

// A recording chosen to watch waits here over the reload that starts it.
const kWatchKey = 'kw58.watch';

const byId = (id) => document.getElementById(id);

function sessionValue(take) {
  try {
    const value = sessionStorage.getItem(kWatchKey);
    if (take) sessionStorage.removeItem(kWatchKey);
    return value;
  } catch (error) {
    return null;
  }
}

// `actions`: {focusGame(), module() (the game's Module once it runs)}.
export function setUpKeeping(params, actions) {
  for (const element of document.querySelectorAll('[data-keeping]')) {
    element.textContent = sayKeeping(element.dataset.keeping);
  }
  for (const element of document.querySelectorAll('[data-keeping-tip]')) {
    element.title = sayKeeping(element.dataset.keepingTip);
  }
  const notice = byId('keeping');
  const offer = byId('offer');
  const continueButton = byId('continue');
  const storage = openStorage();
  const store = storage ? new KeptStore(storage, () => say('takenOver')) : null;
  let lines = [];
  let money = null;
  let holding = false;
  // For the benchmarks: when the kept record went to the game and when it was back, and the
  // time spent keeping lines and money.
  const figures = {keptAt: -1, continuedAt: -1, lines: 0, keepingMs: 0};

  function say(name, ...values) {
    notice.textContent = sayKeeping(name, ...values);
    notice.hidden = false;
  }

  function keepFromHere() {
    if (!store) {
      say('cannotKeep', sayKeeping('noStorage'));
      return;
    }
    try {
      store.begin(lines, money);
    } catch (error) {
      if (!(error instanceof StorageRefused)) throw error;
      say('cannotKeep', error.message);
    }
  }

  function showMoney() {
    continueButton.textContent =
        money === null ? sayKeeping('continueGame') : sayKeeping('continueMoney', money);
  }

  // What the page starts with: a recording to watch, the kept game, or a new game.
  const watched = sessionValue(true);
  let kept = null;
  if (store && watched === null) {
    if (params.get('fresh') === '1') store.drop();
    kept = store.read();
    if (kept && kept.problem) {
      say('refused', sayKeeping(kept.problem));
      store.drop();
      kept = null;
    }
    if (kept) money = kept.money;
  }
  if (watched !== null) say('watching');
  // A new game (no record to bring back) is kept from its first line.
  if (watched === null && !kept) keepFromHere();

  const bridge = {
    keptRecord() {
      figures.keptAt = performance.now();
      return kept ? kept.text : null;
    },
    watchRecord: () => watched,
    recordLine(line) {
      if (watched !== null) return;
      const start = performance.now();
      lines.push(line);
      if (holding || !store) return;
      try {
        if (store.keeping) store.append(line);
        if (line.startsWith(kRecordEndLine)) store.end();
      } catch (error) {
        if (!(error instanceof StorageRefused)) throw error;
        say('cannotKeep', error.message);
      }
      ++figures.lines;
      figures.keepingMs += performance.now() - start;
    },
    money(n) {
      money = n;
      if (holding) {
        showMoney();
        return;
      }
      const start = performance.now();
      try {
        if (store && store.keeping) store.setMoney(n);
      } catch (error) {
        if (!(error instanceof StorageRefused)) throw error;
        say('cannotKeep', error.message);
      }
      figures.keepingMs += performance.now() - start;
    },
    continued(ok, reason) {
      figures.continuedAt = performance.now();
      kept = null;
      if (!ok) {
        // The record could not be brought back; the lines from here are the new game's.
        say('refused', reason);
        lines = [];
        money = null;
        keepFromHere();
        return;
      }
      holding = true;
      document.body.classList.add('holding');
      showMoney();
      offer.hidden = false;
      continueButton.focus();
    },
  };

  continueButton.addEventListener('click', () => {
    holding = false;
    document.body.classList.remove('holding');
    offer.hidden = true;
    keepFromHere();
    actions.focusGame();
  });
  byId('new-game').addEventListener('click', () => {
    if (store) store.drop();
    location.reload();
  });

  byId('download-record').addEventListener('click', () => {
    const module = actions.module();
    if (lines.length === 0 || !module) return;
    const now = new Date();
    const name = module.UTF8ToString(module._kw58_record_name(
        now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(),
        now.getSeconds()));
    downloadBlob(new Blob([lines.join('\n') + '\n'], {type: 'text/plain'}), name);
    actions.focusGame();
  });

  const watchFile = byId('watch-file');
  byId('watch-open').addEventListener('click', () => watchFile.click());
  watchFile.addEventListener('change', async () => {
    const file = watchFile.files[0];
    if (!file) return;
    try {
      sessionStorage.setItem(kWatchKey, await file.text());
    } catch (error) {
      say('watchUnreadable', error && error.name ? error.name : String(error));
      return;
    }
    location.reload();
  });

  return {
    bridge,
    get holding() {
      return holding;
    },
    get watching() {
      return watched !== null;
    },
    record: () => (lines.length ? lines.join('\n') + '\n' : ''),
    figures: () => Object.assign({}, figures),
    // Whether the player has done anything in this game yet.
    touched: () => holding || lines.some((line) => line.startsWith(kRecordKeyLine)),
    ended() {
      if (store) store.end();
    },
    // A new game in the same page: its record starts afresh.
    playAgain() {
      lines = [];
      money = null;
      keepFromHere();
    },
  };
}
