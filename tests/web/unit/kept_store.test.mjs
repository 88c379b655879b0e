// The game in progress as the page keeps it in localStorage, against a storage of this test's
// own (a Map with a quota, refusing as a full browser storage does): the whole record read back
// as written, a record cut or damaged in storage reported so, a game that ended or took no key
// not offered, another tab taking over, and a storage that refuses a write leaving no record
// that stops short.
import assert from 'node:assert/strict';
import {beforeEach, test} from 'node:test';
import {KeptStore, StorageRefused} from '../../../host/web/page/kept_store.js';

// The storage event comes through `window`, as in the page.
globalThis.window = new EventTarget();

// localStorage's methods over a Map. `quota`: the characters of keys and values it holds at most
// (the browser counts so too); `refuse(key)` makes a write of that key fail all the same.
class FakeStorage {
  constructor({quota = Infinity, refuse = () => false} = {}) {
    this.items = new Map();
    this.quota = quota;
    this.refuse = refuse;
    this.writes = [];
  }

  getItem(key) {
    return this.items.has(key) ? this.items.get(key) : null;
  }

  setItem(key, value) {
    value = String(value);
    const used = this.used() - (this.items.has(key) ? key.length + this.items.get(key).length : 0);
    if (this.refuse(key) || used + key.length + value.length > this.quota) {
      throw new DOMException(`the quota has been exceeded writing ${key}`, 'QuotaExceededError');
    }
    this.items.set(key, value);
    this.writes.push(key);
  }

  removeItem(key) {
    this.items.delete(key);
  }

  used() {
    let n = 0;
    for (const [key, value] of this.items) n += key.length + value.length;
    return n;
  }

  // The keys of the kept record (the owner's aside).
  recordKeys() {
    return [...this.items.keys()].filter((key) => key !== 'kw58.kept.owner').sort();
  }
}

const kHeader = ['# kw58 1.0 recording', 'seed 12345'];
// A line of about 100 characters, as the record's key and check lines are at most.
const keyLine = (n) => `key ${'g'.repeat(1 + (n % 7))} # ${String(n).padStart(6, '0')} ${'.'.repeat(80)}`;

let takenOver;
let storage;
let store;
beforeEach(() => {
  takenOver = 0;
  storage = new FakeStorage();
  store = new KeptStore(storage, () => ++takenOver);
});

test('a record begun and appended to reads back whole, with its money', () => {
  store.begin(kHeader, 5000);
  assert.equal(store.read(), null, 'a game that took no key yet is not offered');
  store.append('key g');
  store.append('key 1');
  store.setMoney(4500);
  assert.deepEqual(store.read(), {text: '# kw58 1.0 recording\nseed 12345\nkey g\nkey 1\n', money: 4500});
  // Another tab's store (a page opened later) reads the same.
  assert.deepEqual(new KeptStore(storage, () => {}).read(), store.read());
});

test('a long record lies in chunks, and a line rewrites only the last of them', () => {
  store.begin(kHeader, 5000);
  const lines = [...kHeader];
  for (let n = 0; n < 1000; ++n) {
    storage.writes = [];
    store.append(keyLine(n));
    lines.push(keyLine(n));
    const chunkWrites = storage.writes.filter((key) => key.startsWith('kw58.kept.chunk.'));
    assert.ok(chunkWrites.length >= 1 && chunkWrites.length <= 2, `line ${n}: ${storage.writes}`);
    const meta = JSON.parse(storage.getItem('kw58.kept.meta'));
    assert.ok(chunkWrites.every((key) => Number(key.split('.').pop()) >= meta.chunks - 2),
              `line ${n} rewrote an earlier chunk: ${chunkWrites}`);
  }
  const meta = JSON.parse(storage.getItem('kw58.kept.meta'));
  assert.ok(meta.chunks >= 6, `100 KB of lines in ${meta.chunks} chunks`);
  for (let n = 0; n < meta.chunks; ++n) {
    const chunk = storage.getItem(`kw58.kept.chunk.${n}`);
    assert.ok(chunk.endsWith('\n'), `chunk ${n} holds whole lines`);
  }
  assert.equal(store.read().text, lines.join('\n') + '\n');
});

// What a page finds in storage at its start.
const found = [
  {name: 'a game that ended (its end line)', meta: {chunks: 1, money: 10},
   chunks: ['# kw58 1.0 recording\nkey g\n# end: quit\n'], want: null},
  {name: 'a game whose end line is all there is', meta: {chunks: 1, money: 10},
   chunks: ['# end: game over\n'], want: null},
  {name: 'a title left untouched (no key line)', meta: {chunks: 1, money: 5000},
   chunks: ['# kw58 1.0 recording\nseed 1\n'], want: null},
  {name: 'a key line in the second chunk', meta: {chunks: 2, money: 7},
   chunks: ['# kw58 1.0 recording\n', 'key g\n'],
   want: {text: '# kw58 1.0 recording\nkey g\n', money: 7}},
  {name: 'an end comment that is no line of its own', meta: {chunks: 1, money: 7},
   chunks: ['# kw58 1.0 recording\nkey g # end: not here\n'],
   want: {text: '# kw58 1.0 recording\nkey g # end: not here\n', money: 7}},
  {name: 'money that is no number', meta: {chunks: 1, money: 'lots'}, chunks: ['key g\n'],
   want: {text: 'key g\n', money: null}},
  {name: 'a cut record (its last chunk gone)', meta: {chunks: 3, money: 1},
   chunks: ['# kw58 1.0 recording\n', 'key g\n'], want: {problem: 'damaged'}},
  {name: 'a record with a chunk gone in the middle', meta: {chunks: 3, money: 1},
   chunks: ['# kw58 1.0 recording\n', null, 'key g\n'], want: {problem: 'damaged'}},
  {name: 'meta that is no JSON', metaText: '{"chunks": 2', chunks: ['key g\n'],
   want: {problem: 'damaged'}},
  {name: 'meta with no chunks', meta: {chunks: 0}, chunks: [], want: {problem: 'damaged'}},
  {name: 'meta with a count that is no whole number', meta: {chunks: 1.5}, chunks: ['key g\n'],
   want: {problem: 'damaged'}},
  {name: 'meta that is null', metaText: 'null', chunks: [], want: {problem: 'damaged'}},
  {name: 'nothing kept', chunks: [], want: null},
];

test('what is found in storage', async (t) => {
  for (const c of found) {
    await t.test(c.name, () => {
      const items = new FakeStorage();
      if (c.metaText !== undefined) items.setItem('kw58.kept.meta', c.metaText);
      if (c.meta) items.setItem('kw58.kept.meta', JSON.stringify(c.meta));
      c.chunks.forEach((chunk, n) => {
        if (chunk !== null) items.setItem(`kw58.kept.chunk.${n}`, chunk);
      });
      assert.deepEqual(new KeptStore(items, () => {}).read(), c.want);
    });
  }
});

test('a new game drops every chunk of the game kept before, and its end drops its own', () => {
  store.begin(kHeader, 5000);
  for (let n = 0; n < 500; ++n) store.append(keyLine(n));
  assert.ok(storage.recordKeys().length > 3);

  const next = new KeptStore(storage, () => {});
  next.begin(kHeader, 5000);
  next.append('key g');
  assert.deepEqual(storage.recordKeys(), ['kw58.kept.chunk.0', 'kw58.kept.meta']);
  assert.equal(next.read().text, kHeader.join('\n') + '\nkey g\n');

  next.append('# end: quit');
  next.end();
  assert.deepEqual(storage.recordKeys(), [], 'a game that ended leaves nothing');
  assert.equal(next.keeping, false);
});

test('another tab that starts keeping its game takes over: this one keeps no more', () => {
  store.begin(kHeader, 5000);
  store.append('key g');
  const other = new KeptStore(storage, () => {});
  other.begin([...kHeader, 'key 1'], 5000);
  // The browser tells this tab of the other's write.
  const event = new Event('storage');
  Object.assign(event, {storageArea: storage, key: 'kw58.kept.owner', newValue: other.tabId});
  globalThis.window.dispatchEvent(event);
  assert.equal(takenOver, 1);
  assert.equal(store.keeping, false);
  assert.equal(store.append('key 2'), false);
  store.end();
  assert.equal(store.read().text, kHeader.join('\n') + '\nkey 1\n', 'the other tab\'s game stays');
});

test('a tab that missed the storage event sees the new owner before its next line', () => {
  store.begin(kHeader, 5000);
  const other = new KeptStore(storage, () => {});
  other.begin([...kHeader, 'key 1'], 5000);
  assert.equal(store.append('key 2'), false);
  assert.equal(store.keeping, false);
  assert.equal(takenOver, 0, 'no event, no notice from here');
  assert.equal(other.read().text, kHeader.join('\n') + '\nkey 1\n');
});

// Where a write is refused: the whole record is dropped (a record that stops short would bring
// back an earlier screen as if it were the player's last), and the page hears why.
const refusals = [
  {name: 'full at the start', quota: 80, lines: 0},
  {name: 'full after some lines', quota: 4000, lines: 200},
  {name: 'full when a new chunk begins', quota: Infinity, lines: 400,
   refuse: (key) => key === 'kw58.kept.chunk.2'},
  {name: 'the meta refused after a new chunk was written', quota: Infinity, lines: 400,
   refuseAfter: (storage) => (key) => key === 'kw58.kept.meta' && storage.items.has('kw58.kept.chunk.1')},
  {name: 'the money refused', quota: Infinity, lines: 3, money: true,
   refuseAfter: () => (key) => key === 'kw58.kept.meta'},
];

test('a storage that refuses a write leaves no record that stops short', async (t) => {
  for (const c of refusals) {
    await t.test(c.name, () => {
      const items = new FakeStorage({quota: c.quota, refuse: c.refuse});
      const kept = new KeptStore(items, () => {});
      let refused = null;
      try {
        kept.begin(kHeader, 5000);
        if (c.refuseAfter) items.refuse = c.refuseAfter(items);
        for (let n = 0; n < c.lines; ++n) kept.append(keyLine(n));
        if (c.money) kept.setMoney(1);
      } catch (error) {
        refused = error;
      }
      assert.ok(refused instanceof StorageRefused, `refused with ${refused}`);
      assert.equal(refused.message, 'QuotaExceededError');
      assert.equal(kept.keeping, false);
      assert.deepEqual(items.recordKeys(), [], 'nothing of the record is left');
      assert.equal(new KeptStore(items, () => {}).read(), null);
      assert.equal(kept.append('key g'), false, 'no more lines are kept');
    });
  }
});
