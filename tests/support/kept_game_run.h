// The kept game's tests' fixtures: a private scratch state folder, and GameKeeping run over a
// headless host with a tiny game, as the window runs it, told what to answer the question.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.h"
#include "host/recording/recorder.h"
#include "host/script/headless_host.h"
#include "host/window/game_keeping.h"
#include "host/window/kept_game_file.h"
#include "tests/support/files.h"

namespace kw58::testing {

namespace fs = std::filesystem;
using host::GameKeeping;
using host::HeadlessHost;
using host::KeptGameAnswer;
using host::ReplayOptions;
using host::ReplaySession;

class KeptGameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Short enough for messages to show whole (outside text shows 80 characters).
    static int run = 0;
    root_ = fs::temp_directory_path() /
            ("kw58k" + std::to_string(::getpid()) + "_" + std::to_string(++run));
    fs::remove_all(root_);
    fs::create_directories(root_);
    folder_ = (root_ / "state" / "kw58").string();
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path kept() const { return fs::path(folder_) / "last.kw58"; }

  fs::path root_;
  std::string folder_;
  std::ostringstream warnings_;
};

// A game that waits for a key at once, takes "e" to end by itself and "x" to fail.
inline int tinyGame(console::Console& console) {
  console.initScreen();
  for (;;) {
    const console::KeyText key = console.pollKey();
    if (key == "e") break;
    if (key == "x") throw std::logic_error("a fault");
  }
  console.closeConsole();
  return 0;
}

// GameKeeping over a headless host that gives `keys` and then ends the run as the window's
// close does: the kept game left behind, or nothing, and what the player was told.
struct KeptRun {
  std::optional<std::string> kept;
  std::string told;
};

enum class Start { Plain, Continue, New };

class GameKeepingRun : public KeptGameFolder {
 protected:
  KeptRun play(const std::vector<console::KeyText>& keys, Start start = Start::Plain,
               KeptGameAnswer answer = KeptGameAnswer::Continue) {
    ReplayOptions options;
    options.keep = true;
    options.continueGame = start == Start::Continue;
    options.newGame = start == Start::New;
    options.header = {host::recordingHead("9")};
    std::ostringstream told;
    HeadlessHost live;
    live.typeKeys(keys);
    live.setEndWhenIdle(true);
    ReplaySession session(ReplayOptions{}, told);
    {
      GameKeeping keeping(options, folder_, told);
      const bool goesOn = keeping.decide(tinyGame,
                                         [&](const std::string& question) {
                                           asked_ = question;
                                           return answer;
                                         },
                                         {});
      try {
        if (goesOn) keeping.play(tinyGame, live, session, [] {}, {});
      } catch (const console::ProgramExit&) {
      } catch (const std::logic_error&) {
      }
    }
    KeptRun run;
    if (fs::exists(kept())) run.kept = readFile(kept());
    run.told = told.str();
    return run;
  }

  // The set-aside games in the folder, oldest first.
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      if (host::isSetAsideName(entry.path().filename().string())) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  std::string asked_;
};

}  // namespace kw58::testing
