// The bar: How to play, the Keys toggle (remembered), Square pixels, the language of the game's
// screens (?screens=en|ja, else remembered; it applies from the next game), Save picture, Full
// screen and the keeping's buttons. On a small screen all but How to play are in a menu that the bar's
// "More" button opens (page.css decides which screen is small); it closes when one of its
// controls is used, at a tap elsewhere and at Escape.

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

  setUpMenu();
  document.getElementById('fullscreen').addEventListener('click', () => {
    toggleFullscreen();
    actions.afterControl();
  });
  document.getElementById('save').addEventListener('click', () => {
    actions.save();
    actions.afterControl();
  });
}

function setUpMenu() {
  const opener = document.getElementById('menu-open');
  const menu = document.getElementById('menu');
  const show = (open) => {
    menu.classList.toggle('open', open);
    opener.setAttribute('aria-expanded', String(open));
  };
  opener.addEventListener('click', () => {
    const open = !menu.classList.contains('open');
    show(open);
    if (open) menu.querySelector('button, input:not([hidden])').focus({preventScroll: true});
  });
  // A button of the menu does its work and closes it; a box stays to be seen ticked.
  menu.addEventListener('click', (e) => {
    if (e.target.closest('button')) show(false);
  });
  document.addEventListener('pointerdown', (e) => {
    if (!e.target.closest('#menu, #menu-open')) show(false);
  });
  menu.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape') return;
    e.stopPropagation();
    show(false);
    opener.focus();
  });
}
