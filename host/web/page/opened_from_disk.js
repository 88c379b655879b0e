// Opened from a file on disk the browser loads neither the modules nor the game: say so, and
// how to serve the page, instead of showing nothing.
(function () {
  if (location.protocol !== 'file:') return;
  const language = globalThis.kw58ChooseLanguage(location.search, navigator.languages);
  const texts = globalThis.kw58Texts[language];
  document.documentElement.lang = language;
  document.getElementById('loading').hidden = true;
  document.getElementById('error-title').textContent = texts.errorTitle;
  document.getElementById('error-text').textContent = texts.fromDisk;
  document.getElementById('error').hidden = false;
})();
