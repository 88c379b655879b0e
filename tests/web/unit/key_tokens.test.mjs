// The keys the page makes of the browser's are the game's own tokens (console/key_tokens.h, as
// the build writes them into constants.js): every named key, F1..F10 with and without Shift,
// the Ctrl letters; F11 and up are no key of the game.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {
  kCtrlPrefix, kFunctionKeys, kFunctionPrefix, kNamedKeys, kShiftedFunctionPrefix,
} from '../../../host/web/page/constants.js';
import {gameKeyOf, kNamed} from '../../../host/web/page/keyboard.js';

const press = (key, more = {}) => gameKeyOf({key, code: '', ...more});

test('every named key the page knows is a named key of the game', () => {
  const named = new Set(kNamedKeys);
  for (const [browserKey, token] of Object.entries(kNamed)) {
    assert.ok(named.has(token), `${browserKey} -> ${token}`);
    assert.deepEqual(press(browserKey), {token});
  }
  assert.deepEqual(press(' '), {token: 'space'});
  assert.ok(named.has('space'));
});

test('the function keys are the game\'s, and only those', () => {
  for (let n = 1; n <= kFunctionKeys; ++n) {
    assert.deepEqual(press('F' + n), {token: kFunctionPrefix + n});
    assert.deepEqual(press('F' + n, {shiftKey: true}), {token: kShiftedFunctionPrefix + n});
  }
  assert.equal(press('F' + (kFunctionKeys + 1)), null);
});

test('a Ctrl letter is the game\'s Ctrl token', () => {
  assert.deepEqual(press('c', {ctrlKey: true, code: 'KeyC'}), {token: kCtrlPrefix + 'c'});
});
