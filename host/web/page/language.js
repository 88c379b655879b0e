// The page's language and its words (texts.js), filled into the elements that name them:
// data-text (the content), data-tip (the title), data-label (aria-label).
import './texts.js';

export const language = globalThis.kw58ChooseLanguage(location.search, navigator.languages);
export const texts = globalThis.kw58Texts[language];

// `text` with the Japanese screens' words it names made the English screens' ones, when the
// game's screens are English (`screens` 'en').
export function onScreens(text, screens) {
  if (screens !== 'en' || !text) return text;
  for (const [ja, en] of globalThis.kw58ScreenWords) text = text.split(ja).join(en);
  return text;
}

// texts[name] with {0}, {1}, ... filled in.
export function say(name, ...values) {
  return String(texts[name]).replace(/\{(\d)\}/g, (_, n) => String(values[+n]));
}

// Puts the page's words into its elements and marks the page with its language.
export function applyTexts(root = document) {
  document.documentElement.lang = language;
  document.title = texts.title;
  for (const element of root.querySelectorAll('[data-text]')) {
    element.textContent = texts[element.dataset.text];
  }
  for (const element of root.querySelectorAll('[data-tip]')) {
    element.title = texts[element.dataset.tip];
  }
  for (const element of root.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', texts[element.dataset.label]);
  }
}
