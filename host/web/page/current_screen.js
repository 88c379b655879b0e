// The screen the game waits on, as the game reports it through Module.kw58Page.screen:
// {screen, anyKey, text, keys: [{key, word}], moreKeys, channel, phase} (host/web/page_bridge.h).
// The keys are the screen's own table; the page shows them and takes only them from the
// keyboard.

const kNone = Object.freeze({screen: 'none', anyKey: false, text: false, keys: [], moreKeys: [],
                             channel: '', phase: ''});

export class CurrentScreen {
  constructor() {
    this.info = kNone;
    this.listeners = [];
  }

  onChange(listener) {
    this.listeners.push(listener);
  }

  set(info) {
    this.info = Object.assign({}, kNone, info);
    for (const listener of this.listeners) listener(this.info);
  }

  get name() {
    return this.info.screen;
  }

  get lineEntry() {
    return this.info.text;
  }
}

// The name of the screen's row in the page's text tables: the screen, with its colour channel
// or, for a result that takes any key, ".any".
export function textKey(info) {
  if (info.screen === 'colour' && info.channel) return 'colour.' + info.channel;
  if (info.screen === 'result' && info.anyKey) return 'result.any';
  return info.screen;
}

// What each key of the screen does, from the page's table of meanings by text key (texts.js):
// the row of the screen's text key, else of the screen.
export function meaningsOf(meaning, info) {
  return meaning[textKey(info)] || meaning[info.screen] || {};
}
