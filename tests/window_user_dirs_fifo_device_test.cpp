// F12's user-dirs.dirs when it is a FIFO nobody writes or a device: refused at once, as
// window.conf is, without waiting on it (a wait would hold F12, and with it the window).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "host/window/xdg_folders.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

TEST(WindowUserDirs, AFifoOrADeviceIsRefusedWithoutWaiting) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
  };
  const std::vector<Case> cases = {
      {"a FIFO nobody writes",
       [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }},
      {"a device",
       [](const std::filesystem::path& file) {
         std::filesystem::create_symlink("/dev/zero", file);
       }},
  };
  const std::filesystem::path root = kw58::testing::scratchFolder("kw58-user-dirs");
  XdgEnvironment environment;
  environment.home = (root / "home").string();
  environment.configHome = (root / "config").string();
  std::filesystem::create_directories(root / "config");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = root / "config" / "user-dirs.dirs";
    std::filesystem::remove_all(file);
    c.make(file);
    EXPECT_EQ(picturesFolder(environment), root / "home");
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kw58::host
