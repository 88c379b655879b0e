// A fault of the game inside the real window host ends the run as it does in script mode:
// status 70 and "kw58: internal error: ..." on standard error, never an abort. SDL's offscreen
// driver stands in for the display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/console.h"
#include "host/common/exit_status.h"
#include "host/window/window_host.h"
#include "record/one_based.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

class WindowExitStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set at normal priority, these win over the visible drivers the host asks for by default.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window reads and writes its settings and keeps its game: in a folder of this case's
    // own, so that neither the player's files nor another case running beside it (which would
    // hold the kept game's lock and make this one say so) changes what it writes.
    home_ = testing::scratchFolder("kw58-window-exit-status");
    testing::setEnvironment("XDG_CONFIG_HOME", (home_ / "config").string());
    testing::setEnvironment("XDG_STATE_HOME", (home_ / "state").string());
  }
  void TearDown() override { std::filesystem::remove_all(home_); }

  // The status of `game` played in a window, and what it wrote to standard error.
  static std::pair<int, std::string> play(const GameFunction& game) {
    ::testing::internal::CaptureStderr();
    const int status = runInWindow(WindowOptions{true, 1, false}, ReplayOptions{}, game);
    return {status, ::testing::internal::GetCapturedStderr()};
  }

 private:
  std::filesystem::path home_;
};

TEST_F(WindowExitStatus, ConsoleFaultIsAnInternalError) {
  const auto [status, err] = play([](console::Console& console) {
    console.initScreen();
    console.locate(99, 1);
    return 0;
  });
  EXPECT_EQ(status, exitStatus(ExitStatus::InternalError));
  EXPECT_EQ(err.rfind("kw58: internal error: locate: row 99 ", 0), 0u) << err;
  EXPECT_EQ(err.back(), '\n');
}

TEST_F(WindowExitStatus, TableNumberOutOfRangeIsAnInternalError) {
  const auto [status, err] = play([](console::Console& console) {
    console.initScreen();
    const game::OneBased<int, 6> slimes;
    return slimes[7];
  });
  EXPECT_EQ(status, exitStatus(ExitStatus::InternalError));
  EXPECT_EQ(err, "kw58: internal error: table number 7 outside 1..6\n");
}

TEST_F(WindowExitStatus, ProgramExitKeepsItsStatus) {
  const auto [status, err] = play([](console::Console&) -> int { throw console::ProgramExit{4}; });
  EXPECT_EQ(status, 4);
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace kw58::host
