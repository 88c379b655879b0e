// How the key loops compare lastKey with the keys they list: the whole key text against one
// character, so a two-byte key never matches a one-character key by its first or second byte.
#pragma once

#include "console/key_queue.h"

namespace kw58::game {

// The one-byte key `c`, exactly.
inline bool isKey(const console::KeyText& key, char c) {
  return key.size() == 1 && key[0] == c;
}

// The lower-case letter `letter` or its capital: for the screens that accept a letter in both
// cases. Every other screen compares with isKey.
inline bool isEitherCase(const console::KeyText& key, char letter) {
  return isKey(key, letter) || isKey(key, static_cast<char>(letter - 'a' + 'A'));
}

}  // namespace kw58::game
