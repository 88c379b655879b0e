// The text field for line entry, on the entry cursor's cell: typed characters arrive through it,
// so an input method composes at the cursor as in the window. It shows only while composing.
// On a touch screen it never takes the focus: the number pad is there, and a focused field
// would pull up the phone's keyboard over the page.

export class EntryField {
  // `typed(text)` gets each committed piece of text.
  constructor(field, picture, typed) {
    this.field = field;
    this.picture = picture;
    this.on = false;
    this.row = 1;
    this.column = 1;
    field.addEventListener('input', (e) => {
      if (e.isComposing) return;
      if (e.inputType === 'insertText' && e.data) typed(e.data);
      if (!field.classList.contains('composing')) field.value = '';
    });
    field.addEventListener('compositionstart', () => field.classList.add('composing'));
    field.addEventListener('compositionend', (e) => {
      field.classList.remove('composing');
      if (e.data) typed(e.data);
      field.value = '';
    });
  }

  follow(on, row, column) {
    this.on = on;
    // Present only during entry: elsewhere there is no field to type into.
    this.field.hidden = !on;
    this.row = row;
    this.column = column;
    if (!on) this.field.value = '';
    this.place();
  }

  place() {
    if (!this.picture.layout) return;
    const cell = this.picture.cellRect(this.row, this.column);
    const style = this.field.style;
    style.left = cell.x + 'px';
    style.top = cell.y + 'px';
    style.height = cell.height + 'px';
    style.fontSize = Math.max(8, Math.floor(cell.height * 0.9)) + 'px';
  }

  blur() {
    this.field.blur();
  }
}
