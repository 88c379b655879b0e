// The keys on their way to the game, oldest first: {token: 'up'} for a key pressed (on the
// keyboard or on the screen's keys) and {text: '５'} for one character typed. The game takes
// them one at a time through Module.kw58Page.takeKey; whoever waits for a key is woken when one
// comes.

// Far more keys than anyone types ahead; a flood beyond this is dropped.
const kLimit = 4096;

export class KeyQueue {
  constructor() {
    this.entries = [];
    this.dropped = 0;
    this.closed = false;
    this.listeners = [];
  }

  // Calls `listener` once, when the next key comes; returns what cancels that.
  onNextKey(listener) {
    this.listeners.push(listener);
    return () => {
      this.listeners = this.listeners.filter((l) => l !== listener);
    };
  }

  pushToken(token) {
    this.push({token});
  }

  pushText(text) {
    for (const character of text) this.push({text: character});
  }

  push(entry) {
    if (this.closed) return;
    if (this.entries.length >= kLimit) {
      ++this.dropped;
      return;
    }
    this.entries.push(entry);
    const waiting = this.listeners;
    this.listeners = [];
    for (const listener of waiting) listener();
  }

  take() {
    return this.entries.shift() || null;
  }

  get length() {
    return this.entries.length;
  }

  // The game ended: nothing more goes in, and whoever waits goes on.
  close() {
    this.closed = true;
    this.entries = [];
    const waiting = this.listeners;
    this.listeners = [];
    for (const listener of waiting) listener();
  }
}
