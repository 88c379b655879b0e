// The page's Asyncify remove list held against the game: games played on the checked twin of the
// page's program (build/web/checked, Binaryen's Asyncify assertions on), which traps the moment
// the game suspends with a listed function on the stack. Under Node, no browser: the page's side
// of the bridge is a stand-in whose waits end at once and whose keys come from a script.
//
//   node tests/web/asyncify_list.mjs CHECKED_JS       the test (every scenario below)
//   node tests/web/asyncify_list.mjs CHECKED_JS watch FILE
//   node tests/web/asyncify_list.mjs CHECKED_JS continue KEPT_FILE LIVE_FILE
//
// watch: FILE watched as the page watches a recording (the replay on the web host; every
// script in tests/scripts/ and the sample replay), with a key when it ends standing still.
// continue: KEPT_FILE handed over as the kept game (its head naming this build, so that it is
// taken), brought back with nothing shown and then played on with LIVE_FILE's keys: one key
// line each time the game waits, or once a screen that moves has gone on for a while (the
// recorder and the web host, as a player's game goes). A scenario prints one JSON line and exits 0, or
// exits 1 with the trap or error.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import {createRequire} from 'node:module';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const sourceDir = path.resolve(here, '..', '..');
const [checkedJs, mode, ...files] = process.argv.slice(2);
if (!checkedJs) {
  console.error('usage: node tests/web/asyncify_list.mjs CHECKED_JS [watch FILE | continue KEPT LIVE]');
  process.exit(2);
}

// One scenario in this process: the game runs until it ends, or until the live keys are used up
// while it waits.
function play() {
  const watched = mode === 'watch' ? readFileSync(files[0], 'utf8') : null;
  const keptText = mode === 'continue' ? readFileSync(files[0], 'utf8') : null;
  // The live keys: each key line of LIVE_FILE, in order; clock lines set the time of day.
  const live = mode === 'continue' ?
      readFileSync(files[1], 'utf8').split('\n').filter((l) => /^(key|clock) /.test(l)) : [];
  let clock = 12000000;  // 12:00:00.00, as a script before its first clock line
  const queue = [];
  const result = {status: null, continued: null, recorded: 0, lastLine: '', errors: []};
  const finish = (error) => {
    if (error) {
      console.error(String(error && error.stack || error));
      if (/unreachable/.test(String(error))) {
        console.error('(an Asyncify assertion: the game waited with a function of ' +
                      'cmake/web_asyncify_remove.txt on the stack, the first listed one above)');
      }
      process.exit(1);
    }
    console.log(JSON.stringify(result));
    process.exit(0);
  };
  const nextLiveKeys = () => {
    while (live.length > 0) {
      const line = live.shift();
      const [word, ...rest] = line.split(' ');
      if (word === 'clock') {
        const [h, m, s] = rest[0].split(':');
        clock = Number(h) * 1000000 + Number(m) * 10000 + Math.round(Number(s) * 100);
        continue;
      }
      queue.push(...rest.map((token) => ({token})));
      return true;
    }
    return false;
  };
  // Delays and yields since the last key line: a moving screen (the title's slime) takes its
  // key after kBusyTurns of them, as a player would press it while it moves.
  const kBusyTurns = 200;
  let busy = 0;
  const waitingForAKey = () => {
    busy = 0;
    if (queue.length > 0) return;
    if (mode === 'watch') {
      // The end of a watched file (or a failed check): the screen stands still until a key.
      queue.push({token: 'space'});
    } else if (result.continued !== null && !nextLiveKeys()) {
      result.status = 'keys used up';
      finish();
    }
  };
  const page = {
    timeOfDay: () => clock,
    takeKey: () => queue.shift() ?? null,
    screen() {},
    present() {},
    lineEntry() {},
    beep() {},
    ended(status) {
      result.status = status;
      setImmediate(finish);
    },
    recordLine(line) {
      ++result.recorded;
      result.lastLine = line;
    },
    money() {},
    continued(ok, reason) {
      result.continued = ok ? true : reason;
    },
    watchRecord: () => watched,
    // The kept game as this build wrote it: a record of another version is not taken.
    keptRecord: () => keptText === null ? null :
        keptText.replace(/^# kw58 \S+ recording/, `# kw58 ${module.UTF8ToString(module._kw58_version())} recording`),
    // Every wait ends at once, on the next turn of the event loop as a timer's would.
    waitForInput: () => new Promise((resolve) => {
      waitingForAKey();
      setImmediate(resolve);
    }),
    waitUntil: () => page.yieldToBrowser(),
    yieldToBrowser: () => new Promise((resolve) => {
      if (++busy >= kBusyTurns && result.continued !== null) waitingForAKey();
      setImmediate(resolve);
    }),
  };
  process.on('uncaughtException', finish);
  process.on('unhandledRejection', finish);
  const module = {
    // A call the stand-in does not know (one the page has and these games need not answer)
    // does nothing.
    kw58Page: new Proxy(page, {get: (target, name) => target[name] ?? (() => undefined)}),
    wasmBinary: readFileSync(checkedJs.replace(/\.js$/, '.wasm')),
    print: (line) => result.errors.push(line),
    printErr: (line) => result.errors.push(line),
    onAbort: (what) => finish(new Error(`abort: ${what}`)),
  };
  // The program's script declares its own Module and takes the one in scope: handed in as a
  // parameter, as the page's <script> finds it on the window.
  const file = path.resolve(checkedJs);
  const run = new Function('Module', 'require', '__filename', '__dirname', readFileSync(file, 'utf8'));
  run(module, createRequire(file), file, path.dirname(file));
}

// Runs one scenario in a process of its own (a module runs one game); the scenarios of a test
// run side by side.
function scenario(...args) {
  return new Promise((resolve, reject) => {
    execFile(process.execPath, [fileURLToPath(import.meta.url), checkedJs, ...args],
             {encoding: 'utf8', timeout: 120000, maxBuffer: 1 << 24}, (error, stdout, stderr) => {
               if (error) {
                 reject(new Error(`${args.join(' ')}: ${stderr}${stdout}${error.message}`));
               } else {
                 resolve(JSON.parse(stdout.trim().split('\n').pop()));
               }
             });
  });
}

if (mode) {
  play();
} else {
  const scripts = path.join(sourceDir, 'tests/scripts');
  const sample = path.join(sourceDir, 'docs/replays/big-win.kw58');

  test('every script and the sample replay watched on the web host, with no listed function suspended', async () => {
    const names = readdirSync(scripts).filter((name) => name.endsWith('.script')).sort();
    assert.ok(names.length >= 10, `only ${names.length} scripts`);
    const [bigWin, ...watched] = await Promise.all(
        [sample, ...names.map((name) => path.join(scripts, name))].map((file) => scenario('watch', file)));
    names.forEach((name, i) => {
      const expected = readFileSync(path.join(scripts, name), 'utf8').match(/^# expect-status (\d+)$/m);
      // Used up (3) on the command line is, watched, the screen standing still until a key.
      const status = expected && expected[1] !== '3' ? Number(expected[1]) : 0;
      assert.equal(watched[i].status, status, `${name}: ${watched[i].errors.join('\n')}`);
    });
    assert.deepEqual(bigWin, {status: 0, continued: null, recorded: 0, lastLine: '', errors: []});
  });

  test('a kept game brought back and played on to its end, with no listed function suspended', async () => {
    // Kept up to the third race's odds board; the rest of its keys come live.
    const lines = readFileSync(sample, 'utf8').split('\n');
    const boards = lines.map((line, i) => [line, i]).filter(([line]) => line === 'key g').map(([, i]) => i);
    const cut = boards[boards.length - 2] + 2;
    const dir = mkdtempSync(path.join(os.tmpdir(), 'kw58_asyncify_'));
    const kept = path.join(dir, 'kept.kw58');
    const rest = path.join(dir, 'rest.kw58');
    writeFileSync(kept, lines.slice(0, cut).join('\n') + '\n');
    writeFileSync(rest, lines.slice(cut).join('\n'));
    let played;
    try {
      played = await scenario('continue', kept, rest);
    } finally {
      rmSync(dir, {recursive: true, force: true});
    }
    assert.equal(played.continued, true);
    assert.equal(played.status, 0, played.errors.join('\n'));
    assert.equal(played.lastLine, '# end: quit');
  });
}
