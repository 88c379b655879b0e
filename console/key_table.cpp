/*
 * Matches typed keys against the tokens a screen's table lists. Testing a token or asking for its
 * key text goes through one look-up that throws when the table lacks the token; finding the row
 * for a typed key runs the other way and gives null when nothing matches.
 */
#include "console/key_table.h"

#include <string>

#include "console/console.h"
#include "console/key_tokens.h"

namespace kw58::console {
namespace {

bool isLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}

const KeyRow* findRow(const KeyTable& table, std::string_view token) {
  for (const std::span<const KeyRow> rows : {table.keys, table.moreKeys}) {
    for (const KeyRow& row : rows) {
      if (row.token == token) return &row;
    }
  }
  throw ConsoleFault("the " + std::string(table.screen) + " screen tests the key \"" +
                     std::string(token) + "\" that its key table does not list");
}

}  // namespace

bool isKeyOfToken(const KeyText& key, std::string_view token) {
  if (key.empty()) return false;
  // A lower-case letter token takes both cases: "q" accepts "q" and "Q". Other tokens need the
  // exact key text.
  if (token.size() == 1 && isLowerLetter(token[0])) {
    return key.size() == 1 && (key[0] == token[0] || key[0] == token[0] - 'a' + 'A');
  }
  const std::optional<KeyText> named = keyForToken(token);
  return named && key == *named;
}

bool KeyTable::takes(const KeyText& key, std::string_view token) const {
  // Most polls find no key: they need no look-up.
  if (key.empty()) return false;
  return isKeyOfToken(key, findRow(*this, token)->token);
}

KeyText KeyTable::keyOf(std::string_view token) const {
  return keyForToken(findRow(*this, token)->token).value_or(KeyText());
}

const KeyRow* KeyTable::rowOf(const KeyText& key) const {
  if (key.empty()) return nullptr;
  // Here the first row answers for every non-empty key, and moreKeys is not searched.
  if (anyKey) return keys.empty() ? nullptr : &keys.front();
  for (const std::span<const KeyRow> rows : {keys, moreKeys}) {
    for (const KeyRow& row : rows) {
      if (isKeyOfToken(key, row.token)) return &row;
    }
  }
  return nullptr;
}

}  // namespace kw58::console
