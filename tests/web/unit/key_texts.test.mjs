// The page's words for keys (texts.js) against the game's key tables, as the page is sent them
// (written by tools/page_constants.cpp): every key a table offers has its meaning and every
// screen its caption, in both of the page's languages, and every meaning and caption the texts
// hold belongs to a table that still has that key. A key added to a table without its words,
// or words left for a key no table has, fail here.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {meaningsOf, textKey} from '../../../host/web/page/current_screen.js';
import '../../../host/web/page/texts.js';

// The release build's, unless the test is told another build's.
const tablesFile = process.env.KW58_KEY_TABLES ??
    fileURLToPath(new URL('../../../build/release/generated/page/key_tables.json', import.meta.url));
const tables = JSON.parse(readFileSync(tablesFile, 'utf8'));
const languages = Object.keys(globalThis.kw58Texts);

const describe = (table) => `${table.screen}${table.phase ? '/' + table.phase : ''}` +
    `${table.channel ? '/' + table.channel : ''}`;

// A character typed into a line (a table that takes text) stands for itself: its button needs
// no words.
const needsMeaning = (table, row) => !(table.text && row.key.length === 1);

// The name of the texts' row of meanings a table reads (meaningsOf's choice).
function meaningRowOf(meaning, table) {
  return Object.hasOwn(meaning, textKey(table)) ? textKey(table) : table.screen;
}

test('the tables are there to check against', () => {
  assert.ok(tables.length > 0);
  for (const name of ['title', 'entry', 'board', 'watching']) {
    assert.ok(tables.some((table) => table.screen === name), name);
  }
});

for (const language of languages) {
  const texts = globalThis.kw58Texts[language];

  test(`${language}: every key a table offers has its meaning`, () => {
    const missing = [];
    for (const table of tables) {
      const meanings = meaningsOf(texts.meaning, table);
      for (const row of table.keys) {
        if (needsMeaning(table, row) && !meanings[row.key]) missing.push(`${describe(table)} ${row.key}`);
      }
    }
    assert.deepEqual([...new Set(missing)], []);
  });

  test(`${language}: every meaning is of a key a table has`, () => {
    const stale = [];
    for (const [name, meanings] of Object.entries(texts.meaning)) {
      const served = tables.filter((table) => meaningRowOf(texts.meaning, table) === name);
      if (served.length === 0) stale.push(name);
      for (const token of Object.keys(meanings)) {
        if (!served.some((table) => table.keys.some((row) => row.key === token))) {
          stale.push(`${name} ${token}`);
        }
      }
    }
    assert.deepEqual(stale, []);
  });

  test(`${language}: every key name written on a button is of a key a table offers`, () => {
    const offered = new Set(tables.flatMap((table) => table.keys.map((row) => row.key)));
    assert.deepEqual(Object.keys(texts.keyName).filter((token) => !offered.has(token)), []);
  });

  test(`${language}: every screen has its caption, and every caption its screen`, () => {
    const named = new Set(tables.map(textKey));
    assert.deepEqual([...named].filter((name) => texts.caption[name] === undefined), []);
    const stale = Object.keys(texts.caption).filter((name) => name !== 'none' && !named.has(name));
    assert.deepEqual(stale, []);
  });
}
