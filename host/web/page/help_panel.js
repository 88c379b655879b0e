// The How-to-play panel (#help): the rules of a bet and of the payout, the keys, and the
// glossary of the words on the screens, in the page's language and naming the words of the
// screens in theirs. #help-open opens it; Escape or its Close button closes it and gives the
// focus back.
import {language, onScreens, texts} from './language.js';

function element(tag, text, lang) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (lang) made.lang = lang;
  return made;
}

// A glossary row's fourth word is the English screens' for it; the rows without one name
// nothing those screens show.
function glossaryTable(help, screens) {
  const table = element('table');
  const head = element('tr');
  for (const name of help.glossaryColumns) head.append(element('th', name));
  table.append(head);
  for (const [onScreen, reading, meaning, english] of help.glossary) {
    if (screens === 'en' && !english) continue;
    const row = element('tr');
    const en = screens === 'en';
    row.append(en ? element('td', english, 'en') : element('td', onScreen, 'ja'),
               element('td', en ? '' : reading), element('td', prose(meaning, screens)));
    table.append(row);
  }
  return table;
}

// English prose names the screens' words in passing; Japanese prose uses them as its own words.
const prose = (text, screens) => (language === 'en' ? onScreens(text, screens) : text);

// Fills the panel for screens in `screens` ('en' or 'ja'), anew whenever that changes.
export function fillHelp(body, screens) {
  const help = texts.help;
  const heading = element('h2', help.heading);
  heading.id = 'help-heading';
  body.replaceChildren(heading, element('p', prose(help.intro, screens)));
  for (const [title, text] of help.sections) {
    body.append(element('h3', title), element('p', prose(text, screens)));
  }
  body.append(element('h3', help.glossaryHeading), glossaryTable(help, screens));
}

export function setUpHelp(dialog, body, opener, onClose, screens) {
  fillHelp(body, screens);
  // The panel opens at its top: the focus goes to its text, not to the Close button at the end.
  opener.addEventListener('click', () => {
    dialog.showModal();
    body.focus({preventScroll: true});
    dialog.scrollTop = 0;
  });
  dialog.addEventListener('close', onClose);
}
