// The page's language and its words (texts.js), filled into the elements that name them:
// data-text (the content), data-tip (the title), data-label (aria-label).
import './texts.js';

export const language = globalThis.kw58ChooseLanguage(location.search, navigator.languages);
export const texts = globalThis.kw58Texts[language];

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
