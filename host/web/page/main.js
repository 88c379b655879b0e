// The page around the game: it loads the game, shows its picture and the keys of the screen it
// waits on, takes the keys that screen uses (from the keyboard, the input method and taps)
// and leaves every other key to the browser. The game (kw58-game.js and its .wasm) calls in
// through Module.kw58Page (host/web/page_bridge.cpp); window.kw58 is the small API for tests
// and bug reports.
import {screensChoice, setUpBar, toggleFullscreen, touchOnly} from './bar.js';
import {showCaption} from './caption.js';
import {kExitInternalError, kScreenHeight, kScreenWidth} from './constants.js';
import {ConfirmEnd} from './confirm_end.js';
import {timeOfDay} from './clock.js';
import {CurrentScreen} from './current_screen.js';
import {EntryField} from './entry_field.js';
import {showFailure} from './failure.js';
import {useGame} from './game_rules.js';
import {fillHelp, setUpHelp} from './help_panel.js';
import {KeyQueue} from './key_queue.js';
import {screenTakes} from './key_policy.js';
import {KeyStrip} from './key_strip.js';
import {setUpKeeping} from './keeping.js';
import {gameKeyOf} from './keyboard.js';
import {applyTexts, say, texts} from './language.js';
import {kGameWasm, loadGameFiles, runGameScript} from './loader.js';
import {keepOffline} from './offline.js';
import {openedFromDisk} from './opened_from_disk.js';
import {createPacing} from './pacing.js';
import {Picture} from './picture.js';
import {ScreenText} from './screen_text.js';
import {pictureDataUrl, savePicture} from './picture_file.js';
import {beep, wakeSound} from './sound.js';

const byId = (id) => document.getElementById(id);
const stage = byId('stage');
const canvas = byId('screen');
const loading = byId('loading');
const help = byId('help');

applyTexts();

const params = new URLSearchParams(location.search);
// A wait for a key ends when one comes, or when the game has ended.
const pacing = createPacing(() => keys.length > 0 || keys.closed, () => {
  if (state.running && firstFrameMs >= 0) byId('caption').textContent = say('paused');
});
const keys = new KeyQueue(() => pacing.wake());
const current = new CurrentScreen();
const picture = new Picture(stage, canvas);
picture.square = params.get('square') === '1';
const entry = new EntryField(byId('entry'), picture, (text) => keys.pushText(text));
const confirmEnd = new ConfirmEnd(byId('confirm-end'), byId('confirm-end-yes'),
                                  byId('confirm-end-no'), (token) => keys.pushToken(token),
                                  () => focusGame());
const strip = new KeyStrip(byId('keys'), (token) => {
  wakeSound();
  if (!confirmEnd.asks(token)) keys.pushToken(token);
});
const screenText = new ScreenText(byId('screen-text'));
let state = {running: true};
// The game's own screen name (status().screen), also while a recording is watched.
let screenName = 'none';
let firstFrameMs = -1;
let gameReady = false;
const keeping = setUpKeeping(params, {focusGame: () => focusGame(),
                                      module: () => (gameReady ? window.Module : null)});

picture.onLayout = () => entry.place();
// Why the last stake was refused, shown until the entry is left.
let refusal = '';
// The screens' language the page's words name: the game's own once it says.
let helpScreens = screensChoice();
current.onChange((info) => {
  strip.show(info);
  if (info.screens && info.screens !== helpScreens) {
    helpScreens = info.screens;
    fillHelp(byId('help-body'), helpScreens);
  }
  if (!info.text && info.screen !== 'none') refusal = '';
  showCaption(byId('caption'), info);
  if (refusal && info.text) byId('caption').textContent = refusal;
  if (info.screen !== 'none') {
    confirmEnd.screenChanged(info);
    // The picture is named by the screen it shows.
    canvas.setAttribute('aria-label', `${say('screenLabel')}: ${byId('caption').textContent}`);
  }
});

// ---- Focus: the picture (or the entry field) has the game's keys; the bar has its own. ----

function focusGame() {
  if (entry.on && !touchOnly) {
    byId('entry').focus({preventScroll: true});
  } else {
    canvas.focus({preventScroll: true});
  }
}

// Whether a key pressed at `target` is meant for the game: not at a control of the page.
function atTheGame(target) {
  return target === canvas || target === byId('entry') || target === document.body ||
      target === document.documentElement || target === stage;
}

function onKeyDown(e) {
  if (help.open || confirmEnd.open) return;  // their own keys; Escape closes them
  if (e.altKey && !e.ctrlKey && !e.metaKey && e.key === 'Enter') {
    e.preventDefault();
    if (!e.repeat) toggleFullscreen();
    return;
  }
  if (e.altKey && !e.ctrlKey && !e.metaKey && e.code === 'KeyS') {
    e.preventDefault();
    if (!e.repeat) savePicture(picture.frame);
    return;
  }
  if (!state.running || keeping.holding || !atTheGame(e.target)) return;
  const key = gameKeyOf(e);
  if (!screenTakes(current.info, key, entry.on, keys.length > 0)) return;  // the browser's key
  wakeSound();
  // During line entry characters come through the entry field, so an input method can
  // compose them; one that reached the page elsewhere still counts and brings the focus back.
  if (entry.on && key.token !== undefined && key.token.length > 1) {
    e.preventDefault();
    keys.pushToken(key.token);
    return;
  }
  if (entry.on && e.target === byId('entry')) return;
  e.preventDefault();
  keys.push(key);
  if (entry.on) focusGame();
}

function showFocusNotice() {
  byId('focus').hidden = !state.running || !gameReady || document.hasFocus();
}

// ---- What the game calls. ----

function ended(status) {
  state = {running: false, status};
  keeping.ended();
  keys.close();
  confirmEnd.hide();
  picture.hideCursor();
  entry.follow(false, 1, 1);
  entry.blur();
  screenName = 'none';
  current.set({screen: 'none'});
  strip.clear();
  byId('caption').textContent = '';
  byId('focus').hidden = true;
  if (status === kExitInternalError) {
    showFailure(say('internalError', status));
    return;
  }
  byId('ended-text').textContent = status === 0 ? say('ended') : say('endedStatus', status);
  byId('ended').hidden = false;
  byId('restart').focus();
}

const page = {
  timeOfDay,
  now: pacing.now,
  // While the page is hidden the game takes no key: it stands still as paused.
  takeKey: () => (pacing.paused() ? null : keys.take()),
  present(rgba, top, bottom, cursorOn, row, column, colour) {
    if (!picture.layout) picture.relayout();
    picture.present(Module.HEAPU8.subarray(rgba, rgba + kScreenWidth * kScreenHeight * 4), top,
                    bottom, {on: cursorOn, row, column, colour});
    if (entry.on && cursorOn) entry.follow(true, row, column);
    if (firstFrameMs < 0) {
      firstFrameMs = performance.now();
      loading.hidden = true;
      showFocusNotice();
    }
  },
  lineEntry(on, row, column) {
    entry.follow(on, row, column);
    if (atTheGame(document.activeElement)) focusGame();
  },
  screen(info) {
    // A watched recording's own table (host/recording/replay_host.h) names the game's screen it
    // shows.
    screenName = info.shows || info.screen;
    current.set(info);
    if (atTheGame(document.activeElement)) focusGame();
  },
  screenText: (text) => screenText.show(text),
  entryRefused(why) {
    refusal = texts.refused[why] ?? '';
    byId('caption').textContent = refusal;
  },
  beep,
  ended,
  screens: screensChoice,
  waitForInput: pacing.waitForInput,
  waitUntil: pacing.waitUntil,
  yieldToBrowser: pacing.yieldToBrowser,
  ...keeping.bridge,
};

window.kw58 = {
  picture: async () => pictureDataUrl(picture.frame),
  status: () => Object.assign({}, state, {screen: screenName}),
  record: () => keeping.record(),
  // Not part of the page's contract: figures for the tests and benchmarks.
  debug(resetPacing) {
    return {frames: picture.frames, firstFrameMs, keysDropped: keys.dropped,
            waiting: pacing.waiting(), typed: keys.length, lineEntry: entry.on,
            screen: current.info, layout: picture.layout, pacing: pacing.figures(resetPacing),
            pauses: pacing.pauses(), held: pacing.held(),
            keeping: keeping.figures()};
  },
};

// ---- The page around the picture. ----

setUpBar(picture.square, {
  save: () => savePicture(picture.frame),
  squareChanged(square) {
    picture.square = square;
    if (gameReady) picture.relayout();
    focusGame();
  },
  afterControl: focusGame,
});
setUpHelp(help, byId('help-body'), byId('help-open'), focusGame, helpScreens);
// Play again: a new game in the same module, nothing loaded again (a watched recording goes
// back to the page's own game).
byId('restart').addEventListener('click', () => {
  if (keeping.watching || typeof window.Module._kw58_play_again !== 'function') {
    location.reload();
    return;
  }
  byId('ended').hidden = true;
  state = {running: true};
  keys.reopen();
  keeping.playAgain();
  window.Module._kw58_play_again();
  focusGame();
});
window.addEventListener('keydown', onKeyDown);
window.addEventListener('focus', showFocusNotice);
window.addEventListener('blur', showFocusNotice);
new ResizeObserver(() => {
  if (gameReady) picture.relayout();
}).observe(stage);
stage.addEventListener('mousedown', (e) => {
  if (e.target.closest('.notice')) return;
  e.preventDefault();
  focusGame();
  byId('focus').hidden = true;
  wakeSound();
});
focusGame();

// ---- Loading the game. ----

async function start() {
  if (openedFromDisk()) return;
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showFailure(say('noWasm'));
    return;
  }
  let files;
  const loadedFiles = loadGameFiles(loading);
  keepOffline(loadedFiles.catch(() => new Promise(() => {})), () => !keeping.touched());
  try {
    files = await loadedFiles;
  } catch (error) {
    showFailure(error.message);
    return;
  }
  // A file cut short or damaged on the way says so, not what the compiler found.
  if (!WebAssembly.validate(files.wasm)) {
    showFailure(say('wasmDamaged', kGameWasm));
    return;
  }
  window.Module = {
    kw58Page: page,
    wasmBinary: files.wasm,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort(what) {
      state = {running: false, status: kExitInternalError};
      keeping.ended();
      showFailure(say('crashed', String(what)));
    },
    onRuntimeInitialized() {
      useGame(window.Module);
      gameReady = true;
    },
  };
  try {
    await runGameScript(files.script);
  } catch (error) {
    showFailure(error.message);
  }
}

start();
