// Continuing a kept game, headless: a real game is recorded while a scripted player plays it and
// is cut off (at the odds board, mid-race), then brought back through its record and handed to a
// live host. The live host must first see the very screen the game was left on, and a race cut
// off must end as the uncut game's did; a record that cannot be continued must give one reason
// and a new game, never one of its own screens. The money the game tells its host (the page
// offers "Continue (money N)" with it) reaches the live host once it has the game, never before.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_table.h"
#include "host/common/exit_status.h"
#include "host/recording/game_recording.h"
#include "host/recording/kept_game.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"
#include "host/script/picture_hash.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "tests/support/script_helpers.h"

namespace kw58::host {
namespace {

constexpr std::string_view kHead = "kw58 9.9.9 recording";
const std::string kName = "last.kw58";

// The player up to the odds board, with a stake of 300 bought on its first pair.
constexpr std::string_view kToBoard = R"(clock 21:30:15.25
wait
key 2
wait
key 8 8 3
wait
key g
wait
key 1 2 3 4 5 6
wait
key g
wait
key p
wait
type 300
key enter
wait
)";
// From the board: the race, "Push Any Key" and the result.
constexpr std::string_view kRace = R"(key g
wait
key space
wait
)";

// The player's host: keys from a script, which ends the run when it is used up (as the window
// closed), and the screens seen kept.
class PlayerHost : public HeadlessHost {
 public:
  // `cutInDelay`: end the run from inside that delay (1-based), as SIGTERM mid-race does;
  // `cutInHold` the same inside that held picture of a drawing building up.
  explicit PlayerHost(std::string_view player, std::uint64_t cutInDelay = 0,
                      std::uint64_t cutInHold = 0)
      : runner_(parseScript(player, "player.script"), clockSetter(*this),
                [](const std::string&, const console::ScreenModel&) {}),
        cutInDelay_(cutInDelay),
        cutInHold_(cutInHold) {
    feedFrom(*this, runner_);
  }

  void open(const console::ScreenModel& screen) override {
    ++opens_;
    HeadlessHost::open(screen);
  }
  void close(console::GameEnd how) override {
    final_ = std::make_unique<console::ScreenModel>(*screen());
    HeadlessHost::close(how);
  }
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override {
    if (!first_) first_ = pictureHash(screen);
    try {
      HeadlessHost::keyRequested(request, screen, keys);
    } catch (const console::ProgramExit&) {
      final_ = std::make_unique<console::ScreenModel>(screen);
      throw;
    }
  }
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override {
    HeadlessHost::delay(iterations, screen, keys);
    if (delays() == cutInDelay_) {
      final_ = std::make_unique<console::ScreenModel>(screen);
      throw console::ProgramExit{0};
    }
  }
  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override {
    HeadlessHost::holdPicture(screen, keys, length);
    if (++holds_ == cutInHold_) {
      final_ = std::make_unique<console::ScreenModel>(screen);
      throw console::ProgramExit{0};
    }
  }

  // The keys, and the money as a host that acts on a change hears it (the page's: from none).
  void told(const console::GameFact& fact) override {
    if (const auto* asked = fact.as<console::KeysAsked>())
      keys_ = asked->keys != nullptr ? asked->keys->screen : "none";
    const auto* held = fact.as<console::MoneyHeld>();
    if (held != nullptr && held->money != (money_.empty() ? 0 : money_.back()))
      money_.push_back(held->money);
  }

  int opens() const { return opens_; }
  std::uint64_t holds() const { return holds_; }
  // Each change of the money told, in turn, and the screen of the key table told last.
  const std::vector<double>& money() const { return money_; }
  const std::string& keys() const { return keys_; }
  // The picture of the first screen that asked this host for a key.
  std::optional<std::uint64_t> firstPicture() const { return first_; }
  // The screen the run ended on.
  const console::ScreenModel& finalScreen() const { return *final_; }

 private:
  ScriptRunner runner_;
  std::uint64_t cutInDelay_;
  std::uint64_t cutInHold_;
  std::uint64_t holds_ = 0;
  int opens_ = 0;
  std::optional<std::uint64_t> first_;
  std::unique_ptr<console::ScreenModel> final_;
  std::vector<double> money_;
  std::string keys_ = "never told";
};

// A record in memory, as the window's kept file holds it.
struct Recorded {
  std::string text;
  std::uint64_t lastPicture = 0;
  std::uint64_t delays = 0;
  std::uint64_t holds = 0;
  std::vector<double> money;
};

Recorded record(std::string_view player, std::uint64_t cutInDelay = 0,
                std::uint64_t cutInHold = 0) {
  PlayerHost player_host(player, cutInDelay, cutInHold);
  Recorded recorded;
  Recorder recorder([&](std::string_view line) { recorded.text += std::string(line) + "\n"; });
  recorder.head({std::string(kHead)});
  RecordingHost host(player_host, recorder);
  console::Console console(host);
  try {
    testing::playRealGame(console);
  } catch (const console::ProgramExit&) {
    // As the window has it when the game ends from inside a host call.
    host.cutOff("the window was closed");
  }
  recorded.lastPicture = pictureHash(player_host.finalScreen());
  recorded.delays = player_host.delays();
  recorded.holds = player_host.holds();
  recorded.money = player_host.money();
  return recorded;
}

// A kept game brought back and played on by `player` on the live host.
struct Continued {
  std::vector<bool> begins;  // `continuing` of each begin
  int resumed = 0;
  std::vector<std::string> refused;
  int liveOpens = 0;
  std::optional<std::uint64_t> firstLivePicture;
  std::uint64_t lastLivePicture = 0;
  std::uint64_t liveDelays = 0;
  std::uint64_t liveHolds = 0;
  std::vector<double> liveMoney;
  std::string liveKeys;
  std::string newRecord;  // what the continued game recorded, as the window keeps it
};

Continued continueGame(std::optional<std::string_view> kept, std::string_view player) {
  PlayerHost live(player);
  Continued result;
  GameRecording recording;
  const KeptGameHooks hooks{
      [&](console::Host& inner, bool continuing, console::Language) -> console::Host& {
        result.begins.push_back(continuing);
        result.newRecord.clear();
        return recording.begin(
            inner, [&](std::string_view line) { result.newRecord += std::string(line) + "\n"; },
            {std::string(kHead)});
      },
      [&] { ++result.resumed; },
      [&](const std::string& problem) { result.refused.push_back(problem); },
      {}};
  try {
    playKeptGame(testing::playRealGame, live, kept, kHead, kName, hooks);
    ADD_FAILURE() << "the game ended by itself";
  } catch (const console::ProgramExit& exit) {
    EXPECT_EQ(exit.status, exitStatus(ExitStatus::EndedWhileWaiting));
  }
  result.liveOpens = live.opens();
  result.firstLivePicture = live.firstPicture();
  result.lastLivePicture = pictureHash(live.finalScreen());
  result.liveDelays = live.delays();
  result.liveHolds = live.holds();
  result.liveMoney = live.money();
  result.liveKeys = live.keys();
  return result;
}

// The picture a new game first waits on.
std::uint64_t titlePicture() {
  PlayerHost host("wait\n");
  console::Console console(host);
  try {
    testing::playRealGame(console);
  } catch (const console::ProgramExit&) {
  }
  return pictureHash(host.finalScreen());
}

TEST(KeptGame, CutAtTheBoardContinuesOnItsLastScreen) {
  const Recorded kept = record(kToBoard);
  ASSERT_TRUE(kept.text.ends_with("\n# end: the window was closed\n")) << kept.text;

  const Continued continued = continueGame(kept.text, "wait\n");
  EXPECT_EQ(continued.begins, std::vector<bool>{true});
  EXPECT_EQ(continued.resumed, 1);
  EXPECT_EQ(continued.refused, std::vector<std::string>{});
  // The live host is opened once, at the hand-over, and its first screen is the board as left.
  EXPECT_EQ(continued.liveOpens, 1);
  EXPECT_EQ(continued.firstLivePicture, kept.lastPicture);
  EXPECT_EQ(continued.lastLivePicture, kept.lastPicture);

  // What the continued game recorded is a kept game of its own that comes back to that screen.
  const Continued again = continueGame(continued.newRecord, "wait\n");
  EXPECT_EQ(again.resumed, 1);
  EXPECT_EQ(again.refused, std::vector<std::string>{});
  EXPECT_EQ(again.firstLivePicture, kept.lastPicture);
}

TEST(KeptGame, CutMidRaceRunsThatRaceToTheOutcomeTheRecordLeadsTo) {
  const std::string whole = std::string(kToBoard) + std::string(kRace);
  const Recorded uncut = record(whole);
  // Well inside the race: it takes hundreds of delays, and "Push Any Key" comes after them.
  const std::uint64_t cut = uncut.delays - 150;
  const Recorded kept = record(whole, cut);
  ASSERT_TRUE(kept.text.ends_with("\n# end: the window was closed during a delay\n")) << kept.text;
  ASSERT_NE(kept.lastPicture, uncut.lastPicture);

  // The player goes on as the uncut one did: any key at "Push Any Key", then the result.
  const Continued continued = continueGame(kept.text, "wait\n" + std::string("key space\nwait\n"));
  EXPECT_EQ(continued.resumed, 1);
  EXPECT_EQ(continued.refused, std::vector<std::string>{});
  EXPECT_EQ(continued.lastLivePicture, uncut.lastPicture);
  // The live host took the race over where it was cut: it paced only the delays after the cut.
  EXPECT_EQ(continued.liveDelays, uncut.delays - cut) << uncut.delays;
}

// The roster of a new game builds up stage by stage on the player's host, through the
// recording; a game cut off there comes back with the roster finished, none of it held again.
TEST(KeptGame, CutWhileTheRosterBuildsUpContinuesOnTheFinishedRoster) {
  EXPECT_EQ(record(kToBoard).holds, 20u) << "the recording passed the held stages on";
  const Recorded kept = record(kToBoard, 0, 5);
  ASSERT_TRUE(kept.text.ends_with("\n# end: the window was closed\n")) << kept.text;
  // Where the player would have gone on: the finished roster, asking for bracket 1.
  const std::string_view toRoster = kToBoard.substr(0, kToBoard.find("key 1 2 3"));
  const Recorded roster = record(toRoster);

  const Continued continued = continueGame(kept.text, "wait\n");
  EXPECT_EQ(continued.resumed, 1);
  EXPECT_EQ(continued.refused, std::vector<std::string>{});
  EXPECT_EQ(continued.lastLivePicture, roster.lastPicture);
  EXPECT_EQ(continued.liveHolds, 0u) << "the record was brought back taking time";
}

TEST(KeptGame, ARecordThatCannotBeContinuedGivesOneReasonAndANewGame) {
  const std::string board = record(kToBoard).text;
  const std::size_t firstCheck = board.find("\ncheck ") + 1;
  const std::string beforeCheck = board.substr(0, firstCheck);
  const int checkLine =
      static_cast<int>(std::count(beforeCheck.begin(), beforeCheck.end(), '\n')) + 1;
  std::string changedCheck = board;
  changedCheck.replace(firstCheck + 6, 16, "0123456789abcdef");
  std::string otherVersion = board;
  otherVersion.replace(0, otherVersion.find('\n'), "# kw58 0.0.9 recording");
  std::string badLine = board;
  badLine.insert(firstCheck, "kex g\n");
  std::string snapLine = board;
  snapLine.insert(firstCheck, "snap here\n");
  // No game in the window waits so long or writes so much: refused before anything is played.
  std::string manyPolls = board;
  manyPolls.insert(firstCheck, "polls 5000000\npolls 5000001\n");
  std::string manyLines = board;
  std::string lines;
  for (std::uint64_t i = 0; i < kMostKeptLines; ++i) lines += "polls 1\n";
  manyLines.insert(firstCheck, lines);
  // The line past the bound: the inserted ones follow the commands before the first check.
  int commandsBefore = 0;
  for (std::size_t at = 0; at < firstCheck; at = beforeCheck.find('\n', at) + 1) {
    if (beforeCheck[at] != '#') ++commandsBefore;
  }
  const int pastTheBound = checkLine + static_cast<int>(kMostKeptLines) - commandsBefore;
  const std::string ended = record(std::string(kToBoard) + "key Q\nwait\n").text;
  ASSERT_TRUE(ended.ends_with("\n# end: quit\n")) << ended;

  struct Case {
    const char* name;
    std::string kept;
    std::string problem;
    bool triedToContinue;  // the record was read whole and replayed before it was refused
  };
  const std::vector<Case> cases = {
      {"empty", "", "last.kw58: it is empty", false},
      {"cut in its last line", board.substr(0, board.size() - 5),
       "last.kw58: its last line is cut off", false},
      {"cut without its last newline", board.substr(0, board.size() - 1),
       "last.kw58: its last line is cut off", false},
      {"another version", otherVersion, "last.kw58: it was written by kw58 0.0.9", false},
      {"not a recording", "hello\n", "last.kw58: it is not a kw58 recording", false},
      {"a damaged line", badLine,
       "last.kw58:" + std::to_string(checkLine) + ": unknown command \"kex\"", false},
      {"a check that differs", changedCheck,
       "last.kw58:" + std::to_string(checkLine) + ": the screen differs from the recorded one",
       true},
      {"a snap line", snapLine,
       "last.kw58:" + std::to_string(checkLine) + ": a kept game takes no snapshots", true},
      {"the game's end", ended, "last.kw58: the game it holds has ended", true},
      {"past the polls a game can wait", manyPolls,
       "last.kw58:" + std::to_string(checkLine + 1) +
           ": more than 10000000 polls in all: no game played in the window waits so long",
       false},
      {"past the lines a game writes", manyLines,
       "last.kw58:" + std::to_string(pastTheBound) +
           ": more than 100000 lines: no game played in the window writes so many",
       false},
  };
  const std::uint64_t title = titlePicture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Continued continued = continueGame(c.kept, "wait\n");
    EXPECT_EQ(continued.refused, std::vector<std::string>{c.problem});
    EXPECT_EQ(continued.resumed, 0);
    const std::vector<bool> begins =
        c.triedToContinue ? std::vector<bool>{true, false} : std::vector<bool>{false};
    EXPECT_EQ(continued.begins, begins);
    // Nothing of the record reached the live host: it was opened once, by the new game, whose
    // title screen it shows.
    EXPECT_EQ(continued.liveOpens, 1);
    EXPECT_EQ(continued.firstLivePicture, title);
    EXPECT_EQ(continued.lastLivePicture, title);
    EXPECT_EQ(continued.newRecord.find("\nkey 1\n"), std::string::npos) << continued.newRecord;
  }
}

// The speed setting moves while it asks (its slime walks), so it never waits as `wait` means
// it; a key it takes is checked all the same, and a record whose key there was changed (the
// next race would run at another speed) is refused at that key's check.
TEST(KeptGame, AChangedKeyOnTheSpeedScreenIsRefused) {
  const std::string kept = record(R"(clock 21:30:15.25
wait
key 1
polls 40
key 2
polls 40
key 2
polls 40
key 4
wait
)")
                               .text;
  const std::size_t first = kept.find("\nkey 2\ncheck ");
  ASSERT_NE(first, std::string::npos) << kept;
  EXPECT_TRUE(continueGame(kept, "wait\n").refused.empty());
  std::string changed = kept;
  changed.replace(first + 5, 1, "1");
  const std::string before = kept.substr(0, first + 1);
  const int keyLine = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
  EXPECT_EQ(continueGame(changed, "wait\n").refused,
            std::vector<std::string>{"last.kw58:" + std::to_string(keyLine + 1) +
                                     ": the screen differs from the recorded one"});
}

// Outside line entry a record may take at most kMostKeptRequestsAwayFromEntry requests: the
// speed setting left walking for more than a game in the window can have is refused at the line
// the replay has reached; as many empty requests in line entry (which cost the replay next to
// nothing) continue.
TEST(KeptGame, RequestsOutsideLineEntryAreBounded) {
  const std::string past = "polls " + std::to_string(kMostKeptRequestsAwayFromEntry + 1) + "\n";
  struct Case {
    const char* name;
    std::string player;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"the speed setting", "clock 21:30:15.25\nwait\nkey 1\npolls 3\n", true},
      {"the stake's entry", std::string(kToBoard.substr(0, kToBoard.find("type 300"))) + "type 3\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string kept = record(c.player).text;
    ASSERT_NE(kept.rfind("\n# end: "), std::string::npos) << kept;
    kept.erase(kept.rfind("\n# end: ") + 1);
    const int line = static_cast<int>(std::count(kept.begin(), kept.end(), '\n')) + 1;
    kept += past;
    const Continued continued = continueGame(kept, "wait\n");
    if (c.refused) {
      EXPECT_EQ(continued.refused,
                std::vector<std::string>{
                    "last.kw58:" + std::to_string(line) + ": more than " +
                    std::to_string(kMostKeptRequestsAwayFromEntry) +
                    " key requests outside line entry: no game played in the window waits so "
                    "long"});
      EXPECT_EQ(continued.resumed, 0);
    } else {
      EXPECT_TRUE(continued.refused.empty()) << continued.refused.front();
      EXPECT_EQ(continued.resumed, 1);
    }
  }
}

TEST(KeptGame, TheGameTellsItsMoneyWhenItChanges) {
  // The title holds none and says nothing; a new game gives 5000; a stake is told at once.
  EXPECT_EQ(record(kToBoard).money, (std::vector<double>{5000, 4700}));
  // A stake of all the money leaves none, which is told too.
  const std::string allIn = std::string(kToBoard).replace(kToBoard.find("300"), 3, "5000");
  EXPECT_EQ(record(allIn).money, (std::vector<double>{5000, 0}));
}

TEST(KeptGame, TheLiveHostHearsTheMoneyAndKeysOfTheScreenItIsHandedOnly) {
  struct Case {
    const char* name;
    std::optional<std::string> kept;
    std::vector<double> liveMoney;
    std::string liveKeys;
  };
  const std::vector<Case> cases = {
      // Told once, at the hand-over: the board's 4700 and its keys, none of the replay's.
      {"continued at the board", record(kToBoard).text, {4700}, "board"},
      // Refused: the new game's title holds no money yet, and its keys are the title's.
      {"refused", std::string("hello\n"), {}, "title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Continued continued =
        continueGame(c.kept ? std::optional<std::string_view>(*c.kept) : std::nullopt, "wait\n");
    EXPECT_EQ(continued.liveMoney, c.liveMoney);
    EXPECT_EQ(continued.liveKeys, c.liveKeys);
  }
}

TEST(KeptGame, NothingKeptIsANewGame) {
  const Continued continued = continueGame(std::nullopt, "wait\n");
  EXPECT_EQ(continued.begins, std::vector<bool>{false});
  EXPECT_EQ(continued.resumed, 0);
  EXPECT_EQ(continued.refused, std::vector<std::string>{});
  EXPECT_EQ(continued.firstLivePicture, titlePicture());
}

}  // namespace
}  // namespace kw58::host
