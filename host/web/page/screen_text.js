// #screen-text: the text of the game's screen for assistive technology, its non-blank rows in
// order as the snapshot's text layer has them. The game sends it when it waits for a key (not
// at every race step); only the rows that changed are replaced, so that a screen reader's
// polite announcement is of what changed (the typed stake, the places at a race's end), not
// of the whole screen again.
export class ScreenText {
  constructor(element) {
    this.element = element;
  }

  show(text) {
    const rows = text.split('\n').map((row) => row.trimEnd()).filter((row) => row.trim() !== '');
    const shown = this.element.children;
    for (let i = 0; i < rows.length; ++i) {
      if (i < shown.length) {
        if (shown[i].textContent !== rows[i]) shown[i].textContent = rows[i];
      } else {
        const line = document.createElement('p');
        line.lang = 'ja';
        line.textContent = rows[i];
        this.element.append(line);
      }
    }
    while (shown.length > rows.length) shown[shown.length - 1].remove();
  }

  rows() {
    return [...this.element.children].map((row) => row.textContent);
  }
}
