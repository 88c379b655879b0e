// On the page a key that ends the game (Q) asks first when it is tapped (#confirm-end): a tap
// meant for the next screen's key must not end a game. The question stands over the picture,
// where no screen has a key; Yes presses the key, No (or Escape) goes on. The game runs on
// meanwhile, and when it reaches a screen that no longer takes the key the question goes.
// The keyboard's Q ends at once, as the game always did.
const kEndingKeys = new Set(['q']);

export class ConfirmEnd {
  // `press(token)` presses the key; `done()` is called whenever the question goes.
  constructor(box, yes, no, press, done) {
    this.box = box;
    this.token = null;
    yes.addEventListener('click', () => {
      const token = this.token;
      this.hide();
      press(token);
    });
    no.addEventListener('click', () => this.hide());
    box.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape') return;
      e.stopPropagation();
      this.hide();
    });
    this.yes = yes;
    this.done = done;
  }

  // Whether a tap on `token` asks first; then the question shows.
  asks(token) {
    if (!kEndingKeys.has(token)) return false;
    this.token = token;
    this.box.hidden = false;
    this.yes.focus({preventScroll: true});
    return true;
  }

  get open() {
    return !this.box.hidden;
  }

  // The game now waits on `info`: a question about a key it no longer takes goes.
  screenChanged(info) {
    if (this.open && !info.keys.some((k) => k.key === this.token)) this.hide();
  }

  hide() {
    if (!this.open) return;
    this.box.hidden = true;
    this.token = null;
    this.done();
  }
}
