// A re-record of the kept game on a full disk, made by a file-size limit (setrlimit, SIGXFSZ):
// the kept game stays as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/kept_game_run.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

using kw58::testing::GameKeepingRun;
using kw58::testing::KeptRun;
using kw58::testing::readFile;
using kw58::testing::Start;

// A re-record that cannot be written whole (a full disk, here a file-size limit) never takes
// the kept game's place, and the warning names the file that failed.
TEST_F(GameKeepingRun, AFullDiskDuringContinueKeepsTheKeptGame) {
  play({"a", "b", "c"});
  const std::string before = readFile(kept());
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = before.size() / 2;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const KeptRun run = play({"d"}, Start::Continue);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(run.kept, before);
  EXPECT_NE(run.told.find("cannot write the recording " + kept().string() + ".new: "),
            std::string::npos)
      << run.told;
  EXPECT_NE(
      run.told.find("the game is not kept, as its record " + kept().string() +
                    ".new could not be written whole; " + kept().string() + " stays as it was"),
      std::string::npos)
      << run.told;
  EXPECT_FALSE(fs::exists(kept().string() + ".new"));
}

}  // namespace
}  // namespace kw58::host
