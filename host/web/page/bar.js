// The bar under everything: How to play, the Keys toggle (remembered), Square pixels, Save
// picture, Full screen.

const kKeysSetting = 'kw58.keys';

export function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else {
    document.documentElement.requestFullscreen().catch(() => {});
  }
}

// Whether the player's only pointer is a finger: then the keys are always shown.
export const touchOnly = !matchMedia('(any-pointer: fine)').matches;

function storedKeysShown() {
  try {
    return localStorage.getItem(kKeysSetting) !== 'hidden';
  } catch (error) {
    return true;  // no storage (a private window, a file): the keys are shown
  }
}

function storeKeysShown(shown) {
  try {
    localStorage.setItem(kKeysSetting, shown ? 'shown' : 'hidden');
  } catch (error) {
    // Not remembered; the toggle still works for this visit.
  }
}

// `actions`: {save(), squareChanged(square), afterControl()}.
export function setUpBar(square, actions) {
  document.body.classList.toggle('touch-only', touchOnly);
  const keysBox = document.getElementById('keys-toggle');
  const applyKeys = (shown) => document.body.classList.toggle('keys-hidden', !shown);
  keysBox.checked = touchOnly || storedKeysShown();
  applyKeys(keysBox.checked);
  keysBox.addEventListener('change', () => {
    applyKeys(keysBox.checked);
    storeKeysShown(keysBox.checked);
  });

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
