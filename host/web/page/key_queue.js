// The keys on their way to the game, oldest first: {token: 'up'} for a key pressed (on the
// keyboard or on the screen's keys) and {text: '５'} for one character typed. The game takes
// them one at a time through Module.kw58Page.takeKey.

// Far more keys than anyone types ahead; a flood beyond this is dropped.
const kLimit = 4096;

export class KeyQueue {
  // `arrived()` is called after each key that goes in, and once when the queue closes.
  constructor(arrived) {
    this.entries = [];
    this.dropped = 0;
    this.closed = false;
    this.arrived = arrived;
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
    this.arrived();
  }

  take() {
    return this.entries.shift() || null;
  }

  get length() {
    return this.entries.length;
  }

  // A new game in the same page takes keys again.
  reopen() {
    this.closed = false;
  }

  // The game ended: nothing more goes in, and whoever waits goes on.
  close() {
    this.closed = true;
    this.entries = [];
    this.arrived();
  }
}
