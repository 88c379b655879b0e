// The How-to-play panel (#help): the rules of a bet and of the payout, the keys, and the
// glossary of the words on the screens, in the page's language. #help-open opens it; Escape
// or its Close button closes it and gives the focus back.
import {texts} from './language.js';

function element(tag, text, lang) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (lang) made.lang = lang;
  return made;
}

function glossaryTable(help) {
  const table = element('table');
  const head = element('tr');
  for (const name of help.glossaryColumns) head.append(element('th', name));
  table.append(head);
  for (const [onScreen, reading, meaning] of help.glossary) {
    const row = element('tr');
    row.append(element('td', onScreen, 'ja'), element('td', reading), element('td', meaning));
    table.append(row);
  }
  return table;
}

export function setUpHelp(dialog, body, opener, onClose) {
  const help = texts.help;
  const heading = element('h2', help.heading);
  heading.id = 'help-heading';
  body.append(heading, element('p', help.intro));
  for (const [title, text] of help.sections) body.append(element('h3', title), element('p', text));
  body.append(element('h3', help.glossaryHeading), glossaryTable(help));
  // The panel opens at its top: the focus goes to its text, not to the Close button at the end.
  opener.addEventListener('click', () => {
    dialog.showModal();
    body.focus({preventScroll: true});
    dialog.scrollTop = 0;
  });
  dialog.addEventListener('close', onClose);
}
