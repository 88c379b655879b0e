// The bar under everything: How to play, the Keys toggle (remembered), Square pixels, the
// language of the game's screens (?screens=en|ja, else remembered; it applies from the next
// game), Save picture, Full screen.

const kKeysSetting = 'kw58.keys';
const kScreensSetting = 'kw58.screens';

export function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else {
    document.documentElement.requestFullscreen().catch(() => {});
  }
}

// Whether the player's only pointer is a finger: then the keys are always shown.
export const touchOnly = !matchMedia('(any-pointer: fine)').matches;

// No storage (a private window, a file): nothing is remembered, the controls still work.
function stored(name) {
  try {
    return localStorage.getItem(name);
  } catch (error) {
    return null;
  }
}

function store(name, value) {
  try {
    localStorage.setItem(name, value);
  } catch (error) {
    // Not remembered; the control still works for this visit.
  }
}

const screensBox = document.getElementById('screens');
const askedScreens = new URLSearchParams(location.search).get('screens');
screensBox.value = /^(en|ja)$/.test(askedScreens) ? askedScreens :
    stored(kScreensSetting) === 'en' ? 'en' : 'ja';
screensBox.addEventListener('change', () => store(kScreensSetting, screensBox.value));

// The language of the next game's screens: 'en' or 'ja'.
export const screensChoice = () => screensBox.value;

// `actions`: {save(), squareChanged(square), afterControl()}.
export function setUpBar(square, actions) {
  document.body.classList.toggle('touch-only', touchOnly);
  const keysBox = document.getElementById('keys-toggle');
  const applyKeys = (shown) => document.body.classList.toggle('keys-hidden', !shown);
  keysBox.checked = touchOnly || stored(kKeysSetting) !== 'hidden';
  applyKeys(keysBox.checked);
  keysBox.addEventListener('change', () => {
    applyKeys(keysBox.checked);
    store(kKeysSetting, keysBox.checked ? 'shown' : 'hidden');
  });
  screensBox.addEventListener('change', actions.afterControl);

  const squareBox = document.getElementById('square');
  squareBox.checked = square;
  squareBox.addEventListener('change', () => actions.squareChanged(squareBox.checked));

  document.getElementById('fullscreen').addEventListener('click', () => {
    toggleFullscreen();
    actions.afterControl();
  });
  document.getElementById('save').addEventListener('click', () => {
    actions.save();
    actions.afterControl();
  });
}
