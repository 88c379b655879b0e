// The game in progress as the browser keeps it: its recording, line by line as the game writes
// it (the --record format), in localStorage, so that a page closed or dropped by the browser can
// be continued at its next visit. localStorage, not IndexedDB: a line is in storage the moment
// it is written, even when the tab is closed right after, and other tabs hear of every change
// (the storage event), which is how two tabs keep from mixing their records: the tab that
// started or continued its game last keeps it; an earlier one plays on without keeping.
//
// The record lies in chunks of whole lines, so that a line costs the rewrite of one chunk, not
// of the whole record.
import {kRecordEndLine, kRecordKeyLine} from './constants.js';

const kPrefix = 'kw58.kept.';
const kOwnerKey = kPrefix + 'owner';  // the tab id of the tab keeping the game
const kMetaKey = kPrefix + 'meta';    // {chunks, money}
const chunkKey = (n) => kPrefix + 'chunk.' + n;
const kChunkLength = 16 * 1024;

export class StorageRefused extends Error {}

// localStorage, or null when the browser gives none (a private window, storage turned off).
export function openStorage() {
  try {
    const storage = window.localStorage;
    storage.getItem(kOwnerKey);
    return storage;
  } catch (error) {
    return null;
  }
}

function newTabId() {
  return (crypto.randomUUID ? crypto.randomUUID() : String(Math.random()).slice(2)) + '@' +
      Date.now();
}

export class KeptStore {
  // `onTakenOver()` is called once another tab has started keeping its game here.
  constructor(storage, onTakenOver) {
    this.storage = storage;
    this.tabId = newTabId();
    this.keeping = false;
    this.chunks = [];
    this.money = null;
    window.addEventListener('storage', (e) => {
      if (this.keeping && e.storageArea === storage && e.key === kOwnerKey &&
          e.newValue !== this.tabId) {
        this.keeping = false;
        onTakenOver();
      }
    });
  }

  // The kept game: {text, money} of a game that did not end and took at least one key (an
  // untouched title loses nothing), {problem} when the storage holds a damaged one, or null.
  read() {
    const metaText = this.storage.getItem(kMetaKey);
    if (metaText === null) return null;
    let meta;
    try {
      meta = JSON.parse(metaText);
    } catch (error) {
      return {problem: 'damaged'};
    }
    if (!meta || !Number.isInteger(meta.chunks) || meta.chunks < 1) return {problem: 'damaged'};
    const parts = [];
    for (let n = 0; n < meta.chunks; ++n) {
      const part = this.storage.getItem(chunkKey(n));
      if (part === null) return {problem: 'damaged'};
      parts.push(part);
    }
    const text = parts.join('');
    const hasLine = (start) => text.startsWith(start) || text.includes('\n' + start);
    if (hasLine(kRecordEndLine)) return null;
    if (!hasLine(kRecordKeyLine)) return null;
    return {text, money: Number.isFinite(meta.money) ? meta.money : null};
  }

  // Forgets the kept game (whichever tab kept it).
  drop() {
    const metaText = this.storage.getItem(kMetaKey);
    let chunks = 0;
    try {
      chunks = JSON.parse(metaText).chunks || 0;
    } catch (error) {
      chunks = 0;
    }
    this.storage.removeItem(kMetaKey);
    for (let n = 0; n < Math.max(chunks, this.chunks.length); ++n) this.storage.removeItem(chunkKey(n));
    this.chunks = [];
  }

  // This tab keeps its game from now on, starting with `lines` (the game's record so far).
  // Throws StorageRefused when the storage takes nothing.
  begin(lines, money) {
    this.guard(() => {
      this.storage.setItem(kOwnerKey, this.tabId);
      this.drop();
      this.keeping = true;
      this.money = money;
      this.chunks = [''];
      for (const line of lines) this.appendToChunks(line);
      this.writeChunksFrom(0);
      this.writeMeta();
    });
  }

  // One more line of the record. Returns false when this tab no longer keeps the game.
  append(line) {
    if (!this.keeping) return false;
    if (this.storage.getItem(kOwnerKey) !== this.tabId) {
      this.keeping = false;
      return false;
    }
    this.guard(() => {
      const before = this.chunks.length;
      this.appendToChunks(line);
      this.writeChunksFrom(Math.max(0, before - 1));
      if (this.chunks.length !== before) this.writeMeta();
    });
    return true;
  }

  setMoney(money) {
    this.money = money;
    if (this.keeping) this.guard(() => this.writeMeta());
  }

  // The game ended: nothing is left to continue.
  end() {
    if (!this.keeping) return;
    this.keeping = false;
    try {
      if (this.storage.getItem(kOwnerKey) === this.tabId) this.drop();
    } catch (error) {
      // Storage gone meanwhile: what it still holds ends with the end comment anyway.
    }
  }

  appendToChunks(line) {
    const last = this.chunks.length - 1;
    if (this.chunks[last].length > 0 && this.chunks[last].length + line.length >= kChunkLength) {
      this.chunks.push('');
    }
    this.chunks[this.chunks.length - 1] += line + '\n';
  }

  writeChunksFrom(first) {
    for (let n = first; n < this.chunks.length; ++n) this.storage.setItem(chunkKey(n), this.chunks[n]);
  }

  writeMeta() {
    this.storage.setItem(kMetaKey, JSON.stringify({chunks: this.chunks.length, money: this.money}));
  }

  // Runs a write; when the storage refuses it (full, turned off meanwhile) keeping stops and
  // what was kept is dropped, since a record that stops short would bring back an earlier
  // screen as if it were the player's last one.
  guard(write) {
    try {
      write();
    } catch (error) {
      this.keeping = false;
      try {
        this.drop();
      } catch (ignored) {
        // Nothing more can be done with a storage that refuses even that.
      }
      throw new StorageRefused(error && error.name ? error.name : String(error));
    }
  }
}
