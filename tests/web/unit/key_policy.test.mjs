// Which keys the page takes for the game and which it leaves to the browser, for each kind of
// screen the game reports: its own keys only on a screen with a menu, any character and the
// entry's keys during line entry, the plain keys on a screen that takes any key and while the
// game is busy or keys typed ahead still wait; never Tab, a function key or a Ctrl combination
// the screen does not list.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {screenTakes} from '../../../host/web/page/key_policy.js';

// Screens as the game sends them (host/common/page_json.cpp), from the games' own key tables.
function screen(name, keys, more = {}) {
  return {screen: name, phase: '', channel: '', screens: 'ja', anyKey: false, text: false,
          keys: keys.map((key) => ({key, word: ''})), moreKeys: [], ...more};
}
const kBoard = screen('board', ['up', 'down', 'p', 'g', 'q']);
const kTitle = screen('title', ['1', '2', 'g', 'q']);
const kEntry = screen('entry', ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.', 'left',
                                'right', 'bs', 'enter'],
                      {text: true, moreKeys: [{key: 'ctrl-c', word: ''}]});
const kResultAnyKey = screen('result', ['space'], {phase: 'any-key', anyKey: true});
const kGameOver = screen('game-over', ['space'], {anyKey: true});
const kNone = screen('none', []);

const token = (name) => ({token: name});
const text = (character) => ({text: character});

// {info, lineEntry, typedAhead, taken: [keys], left: [keys]}
const cases = [
  {name: 'the odds board takes its own keys, letters in either case', info: kBoard,
   taken: [token('up'), token('down'), token('p'), token('P'), token('g'), token('G'), token('q')],
   left: [token('x'), token('5'), token('space'), token('enter'), token('left'), token('tab'),
          token('f1'), token('ctrl-c'), text('５')]},
  {name: 'the settings menu takes its digits and letters, no others', info: kTitle,
   taken: [token('1'), token('2'), token('g'), token('Q')],
   left: [token('3'), token('0'), token('esc'), token('shift-f1'), token('tab')]},
  {name: 'line entry takes any character, its keys and Ctrl+C', info: kEntry,
   taken: [token('5'), token('.'), token('x'), token('!'), text('５'), text('é'), token('enter'),
           token('bs'), token('left'), token('right'), token('ctrl-c')],
   left: [token('tab'), token('f1'), token('shift-f10'), token('up'), token('esc'),
          token('ctrl-v')]},
  {name: 'line entry as the host reports it, before the entry\'s table comes', info: kBoard,
   lineEntry: true,
   taken: [token('5'), text('５'), token('x'), token('p')],
   left: [token('tab'), token('f2'), token('esc')]},
  {name: 'a screen that takes any key takes the plain keys', info: kResultAnyKey,
   taken: [token('x'), token('space'), token('enter'), token('esc'), token('up'), token('pgdn'),
           token('del'), text('５')],
   left: [token('tab'), token('f1'), token('shift-f3'), token('ctrl-c')]},
  {name: 'game over takes any plain key', info: kGameOver,
   taken: [token('g'), token('space'), token('home')],
   left: [token('tab'), token('f10'), token('ctrl-w')]},
  {name: 'while the game is busy the plain keys are kept for the screen to come', info: kNone,
   taken: [token('1'), token('g'), token('space'), token('up'), token('enter'), text('５')],
   left: [token('tab'), token('f5'), token('ctrl-r')]},
  {name: 'keys typed ahead: the next screen is not up yet, so plain keys are kept',
   info: kBoard, typedAhead: true,
   taken: [token('x'), token('5'), token('space'), token('p')],
   left: [token('tab'), token('f1'), token('ctrl-c')]},
];

test('what the page takes for the game', async (t) => {
  for (const c of cases) {
    await t.test(c.name, () => {
      for (const key of c.taken) {
        assert.equal(screenTakes(c.info, key, !!c.lineEntry, !!c.typedAhead), true,
                     `takes ${JSON.stringify(key)}`);
      }
      for (const key of c.left) {
        assert.equal(screenTakes(c.info, key, !!c.lineEntry, !!c.typedAhead), false,
                     `leaves ${JSON.stringify(key)} to the browser`);
      }
    });
  }
});

test('what is no key of the game is left to the browser on every screen', () => {
  for (const info of [kBoard, kEntry, kResultAnyKey, kNone]) {
    assert.equal(screenTakes(info, null, false, true), false, info.screen);
    assert.equal(screenTakes(info, null, true, false), false, info.screen);
  }
});
