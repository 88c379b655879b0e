// The page's words (texts.js through language.js): the language chosen from the address and
// the browser, the two languages' tables alike in every name the page looks up and in the
// values each text fills in, the Japanese screens' words made English ones (the longer word
// first), and a caption for every screen the game reports.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {textKey} from '../../../host/web/page/current_screen.js';

// language.js reads the page's address and the browser's languages as it loads.
globalThis.location = {search: '?lang=en'};
Object.defineProperty(globalThis, 'navigator', {value: {languages: ['ja-JP']}, configurable: true});
const {language, onScreens, say, texts} = await import('../../../host/web/page/language.js');
const kTables = globalThis.kw58Texts;
const kJapanese = /[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]/;

test('the language: ?lang= first, else Japanese for a browser whose first language is', () => {
  const cases = [
    {search: '?lang=en', preferred: ['ja-JP'], want: 'en'},
    {search: '?lang=ja', preferred: ['en-GB'], want: 'ja'},
    {search: '?fresh=1&lang=ja', preferred: [], want: 'ja'},
    {search: '?lang=fr', preferred: ['ja'], want: 'ja'},
    {search: '', preferred: ['ja'], want: 'ja'},
    {search: '', preferred: ['ja-JP', 'en'], want: 'ja'},
    {search: '', preferred: ['en-US', 'ja'], want: 'en'},
    {search: '', preferred: ['jv-ID'], want: 'en'},  // Javanese
    {search: '', preferred: [], want: 'en'},
    {search: '', preferred: undefined, want: 'en'},
  ];
  for (const c of cases) {
    assert.equal(globalThis.kw58ChooseLanguage(c.search, c.preferred), c.want, JSON.stringify(c));
  }
  assert.equal(language, 'en');
  assert.equal(texts, kTables.en);
});

// Every name in one table is in the other, and each text fills in the same values ({0}, ...).
// Lists (the help's sections and glossary) are each language's own.
function compare(en, ja, where, faults) {
  if (typeof en === 'string' || typeof ja === 'string') {
    if (typeof en !== typeof ja) {
      faults.push(`${where}: ${typeof en} in English, ${typeof ja} in Japanese`);
    } else {
      const holes = (text) => [...text.matchAll(/\{\d\}/g)].map((m) => m[0]).sort().join(' ');
      if (holes(en) !== holes(ja)) faults.push(`${where}: fills in ${holes(en)} / ${holes(ja)}`);
    }
    return;
  }
  if (Array.isArray(en) || Array.isArray(ja)) {
    if (!Array.isArray(en) || !Array.isArray(ja)) faults.push(`${where}: a list in one language only`);
    return;
  }
  for (const name of new Set([...Object.keys(en), ...Object.keys(ja)])) {
    if (!(name in en)) faults.push(`${where}.${name}: no English`);
    else if (!(name in ja)) faults.push(`${where}.${name}: no Japanese`);
    else compare(en[name], ja[name], `${where}.${name}`, faults);
  }
}

test('the English and Japanese tables name the same texts, which fill in the same values', () => {
  const faults = [];
  compare(kTables.en, kTables.ja, 'texts', faults);
  assert.deepEqual(faults, []);
  assert.equal(kTables.en.help.sections.length, kTables.ja.help.sections.length);
});

test('say fills in its values', () => {
  assert.equal(say('endedStatus', 3), 'The game has ended (status 3).');
  assert.equal(say('loading', 42), 'Loading… 42 %');
  assert.equal(say('fileFailed', 'kw58-game.wasm', 'no answer'),
               'The file kw58-game.wasm could not be loaded: no answer.');
  assert.equal(say('ended'), 'The game has ended.');
});

test('the screens\' words: where one holds another, the longer comes first', () => {
  const words = globalThis.kw58ScreenWords;
  words.forEach(([longer], i) => {
    words.slice(0, i).forEach(([earlier]) => {
      assert.ok(!longer.includes(earlier),
                `${longer} holds ${earlier}, which comes before it and would be replaced first`);
    });
  });
});

test('the Japanese screens\' words made English when the screens are', () => {
  const cases = [
    {text: '《速度調整》 1 が最速', screens: 'en', want: '《Speed》 1 が最速'},
    {text: '色調整', screens: 'en', want: 'Colour'},
    {text: '購入金額', screens: 'en', want: 'Stake'},
    {text: '購入', screens: 'en', want: 'Buy'},
    {text: '枠番 1 - 2', screens: 'en', want: 'Pair 1 - 2'},
    {text: '青 −', screens: 'en', want: 'Blue −'},
    {text: '購入金額', screens: 'ja', want: '購入金額'},
    {text: '', screens: 'en', want: ''},
  ];
  for (const c of cases) assert.equal(onScreens(c.text, c.screens), c.want, c.text);
});

test('the English page over English screens shows no Japanese word', () => {
  const en = kTables.en;
  const shown = [
    ...Object.entries(en.caption).map(([name, text]) => [`caption ${name}`, text]),
    ...Object.entries(en.meaning).flatMap(([screen, keys]) =>
      Object.entries(keys).map(([key, word]) => [`meaning ${screen} ${key}`, word])),
    ['help intro', en.help.intro],
    ...en.help.sections.map(([heading, text]) => [`help ${heading}`, text]),
  ];
  for (const [where, text] of shown) {
    const made = onScreens(text, 'en');
    assert.ok(!kJapanese.test(made), `${where}: "${made}"`);
  }
});

test('every screen the game reports has its caption in both languages', () => {
  // The screens as the game's key tables name them, and the recording watched.
  const screens = [
    {screen: 'title'}, {screen: 'speed'}, {screen: 'colour'},
    {screen: 'colour', channel: 'red'}, {screen: 'colour', channel: 'green'},
    {screen: 'colour', channel: 'blue'}, {screen: 'roster', phase: 'brackets'},
    {screen: 'roster', phase: 'start'}, {screen: 'board'}, {screen: 'entry'}, {screen: 'race'},
    {screen: 'result', phase: 'any-key', anyKey: true}, {screen: 'result', phase: 'choice'},
    {screen: 'game-over', anyKey: true}, {screen: 'watching', anyKey: true}, {screen: 'none'},
  ];
  for (const info of screens) {
    for (const [name, table] of Object.entries(kTables)) {
      assert.equal(typeof table.caption[textKey(info)], 'string', `${name}: ${JSON.stringify(info)}`);
    }
  }
  assert.equal(textKey({screen: 'colour', channel: 'red'}), 'colour.red');
  assert.equal(textKey({screen: 'result', anyKey: true}), 'result.any');
  assert.equal(textKey({screen: 'result', anyKey: false}), 'result');
});
