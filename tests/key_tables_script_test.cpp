// Every waiting screen takes exactly the keys of its table: each key the table lists changes
// what happens next, and every other key leaves the game as if none had been pressed.
//
// A screen is reached by a script; then each probe key is pressed once and the game runs to its
// next key request. The same run with an empty poll instead of the key is the game untouched.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/key_tokens.h"
#include "game/flow.h"
#include "host/common/snapshot.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "host/script/scripted_play.h"

namespace kw58::testing {
namespace {

using console::KeyTable;
using console::KeyText;
using console::ScreenModel;

// Keeps the table of the screen that asks for keys, as the web page does.
class KeysHost : public host::HeadlessHost {
 public:
  void told(const console::GameFact& fact) override {
    if (const auto* asked = fact.as<console::KeysAsked>()) keys_ = asked->keys;
  }
  const KeyTable* keys() const { return keys_; }

 private:
  const KeyTable* keys_ = nullptr;
};

struct Snap {
  std::unique_ptr<ScreenModel> screen;
  const KeyTable* keys = nullptr;
};

// How a run ended: its exit status, and the screen and the table at the snaps "before" and
// "after" when the game was still asking for keys there.
struct GameRun {
  int status = 0;
  Snap before;
  Snap after;
};

int playRealGame(console::Console& console) {
  return game::runFlow(console);
}

GameRun play(const std::string& scriptText,
             console::Language language = console::Language::Japanese) {
  GameRun run;
  KeysHost headless;
  console::Console console(headless, language);
  host::ScriptRunner runner(host::parseScript(scriptText, "keys.script"),
                            host::clockSetter(headless),
                            [&](const std::string& name, const ScreenModel& screen) {
                              Snap& snap = name == "before" ? run.before : run.after;
                              snap.screen = std::make_unique<ScreenModel>(screen);
                              snap.keys = headless.keys();
                            });
  host::feedFrom(headless, runner);
  std::ostringstream err;
  run.status = host::playScripted(playRealGame, console, runner, headless, err, {});
  // A key that ends the game (Q, Ctrl+C in entry) leaves the closing snap unread, which the
  // runner says; anything else on standard error is a fault of the script.
  const std::string said = err.str();
  const std::string unused = ": the game has ended; this line is not used\n";
  EXPECT_TRUE(said.empty() ||
              (said.size() > unused.size() &&
               said.compare(said.size() - unused.size(), unused.size(), unused) == 0))
      << said;
  return run;
}

bool sameScreen(const ScreenModel& a, const ScreenModel& b) {
  return a.pixels == b.pixels && a.cells == b.cells && a.palette == b.palette &&
         a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn &&
         a.textCursorVisible == b.textCursorVisible && a.textColour == b.textColour;
}

bool sameOutcome(const GameRun& a, const GameRun& b) {
  if (a.status != b.status) return false;
  if ((a.after.screen == nullptr) != (b.after.screen == nullptr)) return false;
  if (a.after.screen == nullptr) return true;
  return a.after.keys == b.after.keys && sameScreen(*a.after.screen, *b.after.screen);
}

// A probe: a key by its token, or one character typed (`type`).
struct Probe {
  std::string line;  // the script line that presses it
  KeyText key;
};

std::vector<Probe> everyProbe() {
  std::vector<Probe> probes;
  for (const std::string& token : console::everyToken()) {
    probes.push_back({"key " + token, console::keyForToken(token).value()});
  }
  // A full-width digit and a half-width katakana, as an input method delivers them.
  probes.push_back({"type ５", "\x82\x54"});
  probes.push_back({"type ｱ", "\xB1"});
  return probes;
}

// What line entry takes besides its keys: a character of the line.
bool isCharacter(const KeyText& key) {
  if (key.size() == 1) {
    const auto byte = static_cast<unsigned char>(key[0]);
    return (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF);
  }
  return key.size() == 2 && key[0] != '\0';
}

bool tableTakes(const KeyTable& table, const KeyText& key) {
  return table.rowOf(key) != nullptr || (table.text && isCharacter(key));
}

struct Case {
  const char* name;
  // Brings the game to the screen and lets it ask for a key; each screen is set up so that
  // every key it takes visibly does something (the speed off its limit, the cursor off pair 1,
  // the entry cursor inside a line).
  const char* reach;
  const char* screen;
  const char* phase;
  const char* channel;
};

constexpr const char* kToBoard = "key g\nwait\nkey 1 2 3 4 5 6\nwait\nkey g\nwait\n";
constexpr const char* kToResult = "key g\nwait\nkey 1 2 3 4 5 6\nwait\nkey g\nwait\nkey g\nwait\n";

// clang-format off
const std::vector<Case> kCases = {
    {"settings menu",          "wait\n",                             "title",     "",         ""},
    {"speed",                  "key 1 2\n",                          "speed",     "",         ""},
    {"colour menu",            "key 2\nwait\n",                      "colour",    "",         ""},
    {"red channel",            "key 2 7\n",                          "colour",    "",         "red"},
    {"green channel",          "key 2 4\n",                          "colour",    "",         "green"},
    {"blue channel",           "key 2 1\n",                          "colour",    "",         "blue"},
    {"bracket entry",          "key g\nwait\nkey 1\nwait\n",         "roster",    "brackets", ""},
    {"start wait",             "key g\nwait\nkey 1 2 3 4 5 6\nwait\n", "roster",  "start",    ""},
    {"odds board",             "BOARD key down\nwait\n",             "board",     "",         ""},
    {"stake entry",            "BOARD key p\nwait\ntype 12\nkey left\nwait\n", "entry", "", ""},
    {"race",                   "BOARD key g\npolls 20\n",            "race",      "",         ""},
    {"push any key",           "RESULT",                             "result",    "any-key",  ""},
    {"result choice",          "RESULT key space\nwait\n",           "result",    "choice",   ""},
    {"game over",              "key q\nwait\n",                      "game-over", "",         ""},
};
// clang-format on

std::string reachScript(const Case& c) {
  std::string reach = c.reach;
  for (const auto& [mark, steps] :
       {std::pair{"BOARD ", kToBoard}, std::pair{"RESULT", kToResult}}) {
    if (reach.rfind(mark, 0) == 0) reach = steps + reach.substr(std::string(mark).size());
  }
  return "clock 21:30:15.25\n" + reach + "snap before\n";
}

TEST(KeyTablesScript, EveryWaitingScreenTakesExactlyTheKeysOfItsTable) {
  const std::vector<Probe> probes = everyProbe();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string reach = reachScript(c);
    const GameRun untouched = play(reach + "polls 1\nsnap after\n");
    ASSERT_NE(untouched.before.screen, nullptr);
    ASSERT_NE(untouched.before.keys, nullptr);
    const KeyTable& table = *untouched.before.keys;
    EXPECT_EQ(table.screen, c.screen);
    EXPECT_EQ(table.phase, c.phase);
    EXPECT_EQ(table.channel, c.channel);
    for (const Probe& probe : probes) {
      SCOPED_TRACE(probe.line);
      const GameRun pressed = play(reach + probe.line + "\nsnap after\n");
      EXPECT_EQ(!sameOutcome(pressed, untouched), tableTakes(table, probe.key));
    }
  }
}

// The screen's own word for a key is what the screen shows beside it, in either language; a
// key with a word has it in both.
TEST(KeyTablesScript, EveryWordIsOnTheScreenThatAsks) {
  for (const console::Language language :
       {console::Language::Japanese, console::Language::English}) {
    SCOPED_TRACE(console::languageName(language));
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.name);
      const GameRun run = play(reachScript(c), language);
      ASSERT_NE(run.before.keys, nullptr);
      const std::string text = host::textLayer(*run.before.screen);
      for (const console::KeyRow& row : run.before.keys->keys) {
        EXPECT_EQ(row.word.empty(), row.english.empty()) << row.token;
        const std::string_view word = row.wordIn(language);
        if (!word.empty()) {
          EXPECT_NE(text.find(word), std::string::npos) << row.token;
        }
      }
    }
  }
}

// The game tells the host each change of the asking screen, and that it asks for none while it
// is between screens.
TEST(KeyTablesScript, TheHostHearsEachChangeAndNoneBetweenScreens) {
  struct Heard : host::HeadlessHost {
    void told(const console::GameFact& fact) override {
      const auto* asked = fact.as<console::KeysAsked>();
      if (asked == nullptr) return;
      screens.emplace_back(asked->keys == nullptr ? "none" : std::string(asked->keys->screen));
    }
    std::vector<std::string> screens;
  };
  Heard headless;
  console::Console console(headless);
  host::ScriptRunner runner(
      host::parseScript("wait\nkey 2\nwait\nkey 3\nwait\nkey q\nwait\n", "keys.script"),
      host::clockSetter(headless), [](const std::string&, const ScreenModel&) {});
  host::feedFrom(headless, runner);
  std::ostringstream err;
  EXPECT_EQ(host::playScripted(playRealGame, console, runner, headless, err, {}), 3);
  const std::vector<std::string> expected = {"title", "none", "colour",   "none",
                                             "title", "none", "game-over"};
  EXPECT_EQ(headless.screens, expected);
}

}  // namespace
}  // namespace kw58::testing
