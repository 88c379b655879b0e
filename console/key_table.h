// What a waiting screen takes: one table per screen, read by the screen's own key tests and
// told to the host when the screen asks with it (KeysAsked, console/game_fact.h), so that a
// host can offer exactly these keys (the web page's key strip) or ignore them (the window,
// scripts).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "console/key_queue.h"
#include "console/language.h"

namespace kw58::console {

// One key a screen takes: its token (console/key_tokens.h; a letter stands for itself in both
// cases) and the screen's own word for it where the screen prints one (UTF-8), else empty.
struct KeyRow {
  std::string_view token;
  std::string_view word;
  std::string_view english = {};  // the word on the English screens

  constexpr std::string_view wordIn(Language language) const {
    return language == Language::English ? english : word;
  }
};

struct KeyTable {
  // The screen's stable name: "title", "speed", "colour", "roster", "board", "entry", "race",
  // "result", "game-over".
  std::string_view screen;
  // Which step of the screen asks: "brackets" or "start" on the roster, "any-key" or "choice"
  // on the result; else empty.
  std::string_view phase;
  // The colour channel of a colour sub-menu: "red", "green", "blue"; empty on the colour menu.
  std::string_view channel;
  // Any key at all ends the wait; `keys` holds one key to offer for it.
  bool anyKey = false;
  // Line entry: every typed character goes into the line, besides the keys listed.
  bool text = false;
  // The keys to offer, in the order the screen shows them.
  std::span<const KeyRow> keys;
  // Keys the screen takes but offers no button for (Ctrl+C breaks line entry).
  std::span<const KeyRow> moreKeys;
  // The screen keeps moving while it asks (the speed setting's walking slime), so it never sits
  // waiting: a recording checks the screen after each key it takes all the same.
  bool movesWhileAsking = false;
  // A watched recording's own table ("watching"): the game's screen shown meanwhile; else empty.
  std::string_view shows = {};

  // True when `key` is the key of the row with `token`, which must be in the table: a screen
  // that tests a key its table does not list is a programming error (ConsoleFault).
  bool takes(const KeyText& key, std::string_view token) const;
  // The key text of the row with `token`, which must be in the table.
  KeyText keyOf(std::string_view token) const;
  // The row `key` matches, or null; any key matches the first row of an anyKey table.
  const KeyRow* rowOf(const KeyText& key) const;
};

// Every key table of a part of the game, for what is checked against all of them (the page's
// key texts, tools/page_constants.cpp).
using KeyTables = std::vector<const KeyTable*>;

// Line entry's table.
KeyTables lineEntryKeyTables();

// True when `key` is the key `token` names; a letter token names both cases.
bool isKeyOfToken(const KeyText& key, std::string_view token);

}  // namespace kw58::console
