// The page's queue of keys on their way to the game: first in, first out, a flood cut at its
// limit without losing the keys typed first, and nothing taken in once the game has ended.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {KeyQueue} from '../../../host/web/page/key_queue.js';

// A queue and the number of times it said that a key arrived.
function queue() {
  const q = {arrivals: 0};
  q.keys = new KeyQueue(() => ++q.arrivals);
  return q;
}

function takeAll(keys) {
  const taken = [];
  for (let key = keys.take(); key !== null; key = keys.take()) taken.push(key);
  return taken;
}

test('keys come out in the order they went in, a typed text one character at a time', () => {
  const q = queue();
  q.keys.pushToken('p');
  q.keys.pushText('５０.5');
  q.keys.pushToken('enter');
  q.keys.pushText('😀');  // one character of two UTF-16 units
  assert.equal(q.keys.length, 7);
  assert.equal(q.arrivals, 7, 'one arrival per key');
  assert.deepEqual(takeAll(q.keys), [
    {token: 'p'}, {text: '５'}, {text: '０'}, {text: '.'}, {text: '5'}, {token: 'enter'},
    {text: '😀'},
  ]);
  assert.equal(q.keys.take(), null, 'an empty queue gives null');
  assert.equal(q.keys.length, 0);
});

test('a flood beyond the limit drops the newest keys and keeps the first 4096', () => {
  const q = queue();
  for (let n = 0; n < 4096 + 10; ++n) q.keys.pushToken(String(n));
  assert.equal(q.keys.length, 4096);
  assert.equal(q.keys.dropped, 10);
  assert.equal(q.arrivals, 4096, 'a dropped key wakes nobody');
  const taken = takeAll(q.keys);
  assert.deepEqual(taken[0], {token: '0'});
  assert.deepEqual(taken[4095], {token: '4095'});
  // Room again once the game has taken them.
  q.keys.pushToken('g');
  assert.deepEqual(q.keys.take(), {token: 'g'});
  assert.equal(q.keys.dropped, 10);
});

test('a closed queue forgets what waited, takes nothing more and wakes whoever waits once', () => {
  const q = queue();
  q.keys.pushText('12');
  q.keys.close();
  assert.equal(q.keys.closed, true);
  assert.equal(q.keys.length, 0, 'the keys typed ahead are gone');
  assert.equal(q.arrivals, 3, 'two keys and the close');
  q.keys.pushToken('g');
  q.keys.pushText('3');
  assert.equal(q.keys.take(), null, 'nothing goes in after the end');
  assert.equal(q.keys.dropped, 0, 'keys after the end are not a flood');
  assert.equal(q.arrivals, 3);

  q.keys.reopen();
  q.keys.pushToken('g');
  assert.deepEqual(takeAll(q.keys), [{token: 'g'}], 'a new game takes keys again');
});
