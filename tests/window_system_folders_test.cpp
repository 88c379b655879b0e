// Where the system has folders of its own (Windows: RoamingAppData, LocalAppData, Pictures), they
// take the place of those under $HOME, and the XDG variables, when absolute, still win over them:
// the rule of a portable copy. Played with made-up folders, so it holds on every system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/window/kept_game_file.h"
#include "host/window/window_memory.h"
#include "host/window/xdg_folders.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

TEST(SystemFolders, TakeThePlaceOfTheHomeFoldersUnlessTheEnvironmentNamesOthers) {
  const fs::path root = fs::temp_directory_path() / "kw58-system-folders";
  const std::string roaming = (root / "Roaming").string();
  const std::string local = (root / "Local").string();
  const std::string pictures = (root / "Pictures").string();
  const std::string home = (root / "home").string();
  struct Case {
    const char* name;
    XdgEnvironment environment;
    fs::path config;
    fs::path state;
    fs::path pictures;
  };
  const Case kCases[] = {
      {"the system's folders",
       {home, "", "", "", {roaming, local, pictures}},
       fs::path(roaming),
       fs::path(local),
       fs::path(pictures)},
      {"the environment's, absolute, win",
       {home,
        (root / "c").string(),
        (root / "s").string(),
        (root / "p").string(),
        {roaming, local, pictures}},
       root / "c",
       root / "s",
       root / "p"},
      {"relative ones do not",
       {home, "c", "s", "p", {roaming, local, pictures}},
       fs::path(roaming),
       fs::path(local),
       fs::path(pictures)},
      {"without them, the home's",
       {home, "", "", "", {}},
       fs::path(home) / ".config",
       fs::path(home) / ".local" / "state",
       fs::path(home)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(configHome(c.environment), c.config);
    EXPECT_EQ(stateHome(c.environment), c.state);
    EXPECT_EQ(picturesFolder(c.environment), c.pictures);
    EXPECT_EQ(fs::path(windowMemoryPath(c.environment)), c.config / "kw58" / "window.conf");
    EXPECT_EQ(fs::path(keptGameFolder(c.environment)), c.state / "kw58");
  }
}

}  // namespace
}  // namespace kw58::host
