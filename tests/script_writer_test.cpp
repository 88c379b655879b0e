// The recording's file writer: a file that cannot be created or exists, and a disk that fills
// mid-game.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/script/script_writer.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

using kw58::testing::readFile;

TEST(ScriptWriter, AFileThatCannotBeCreatedIsReportedAtOnce) {
  std::ostringstream warnings;
  try {
    ScriptWriter writer("/nonexistent/dir/r.kw58", warnings);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot create /nonexistent/dir/r.kw58: No such file or directory");
  }
}

// Whatever has the name already stays as it is, and the message says so.
TEST(ScriptWriter, ANameThatExistsIsRefusedAndLeftAsItIs) {
  const fs::path directory =
      fs::temp_directory_path() / ("kw58_exists_" + std::to_string(::getpid()));
  fs::create_directories(directory);
  const fs::path notes = directory / "notes.txt";
  std::ofstream(notes) << "keep\n";
  const fs::path link = directory / "g.kw58";
  fs::create_symlink(notes, link);
  const fs::path dangling = directory / "d.kw58";
  fs::create_symlink(directory / "nothing", dangling);
  const fs::path fifo = directory / "f.kw58";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* name;
    fs::path path;
  };
  const Case kCases[] = {
      {"a file", notes},
      {"a symlink to a file", link},
      {"a dangling symlink", dangling},
      {"a FIFO nobody reads", fifo},
      {"a device", "/dev/null"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::ostringstream warnings;
    try {
      ScriptWriter writer(c.path.string(), warnings);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.path.string() + " exists; give another name");
    }
  }
  EXPECT_EQ(readFile(notes), "keep\n");
  EXPECT_FALSE(fs::exists(directory / "nothing"));
  fs::remove_all(directory);
}

// A write that runs out of room halfway through a line (here a file-size limit in a child
// process) leaves the file ending on its last whole line.
TEST(ScriptWriter, ALineCutShortByAFullDiskIsTakenBack) {
  const fs::path path = fs::temp_directory_path() / ("kw58_full_" + std::to_string(::getpid()));
  constexpr rlim_t kLimit = 100;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
    std::ostringstream warnings;
    ScriptWriter writer(path.string(), warnings);
    for (int i = 0; i < 40; ++i) writer.writeLine("polls " + std::to_string(1000 + i));
    const bool oneWarning =
        warnings.str().find("the recording stops here\n") ==
        warnings.str().size() - std::string("the recording stops here\n").size();
    ::_exit(writer.failed() && oneWarning ? 0 : 11);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string text = readFile(path);
  fs::remove(path);
  // Nine lines of eleven bytes fit; the tenth got one byte in before the limit, and it is gone.
  constexpr std::size_t kLine = std::string_view("polls 1000\n").size();
  EXPECT_EQ(text.size(), kLimit / kLine * kLine);
  EXPECT_TRUE(text.ends_with("polls 1008\n")) << text;
}

}  // namespace
}  // namespace kw58::host
