// The player's folders as the freedesktop rules find them: where settings are kept, where the
// game in progress is kept and where pictures go.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/platform/system_folders.h"

namespace kw58::host {

// The environment variables the rules read, each empty where it is unset.
struct XdgEnvironment {
  std::string home;         // HOME
  std::string configHome;   // XDG_CONFIG_HOME
  std::string stateHome;    // XDG_STATE_HOME
  std::string picturesDir;  // XDG_PICTURES_DIR
  // The system's own places, which take the place of those under $HOME where it has them.
  SystemFolders system;
};

// The process's environment, read once by the window's entry function and passed down: nothing
// below it reads the environment.
XdgEnvironment readXdgEnvironment();

// $XDG_CONFIG_HOME, or when that is unset, empty or not absolute the system's folder for
// settings (Windows) or $HOME/.config; empty when there is no home either.
std::filesystem::path configHome(const XdgEnvironment& environment);

// $XDG_STATE_HOME, or the system's folder for state or $HOME/.local/state the same way.
std::filesystem::path stateHome(const XdgEnvironment& environment);

// The pictures folder from the text of user-dirs.dirs (empty when there is none), the
// environment's XDG_PICTURES_DIR (nullptr when unset) and the home folder: the file's last
// absolute XDG_PICTURES_DIR ("$HOME/..." counts), else the environment's when absolute, else
// `home`. This is what `xdg-user-dir PICTURES` answers, which sources the file over the
// environment.
std::filesystem::path picturesFolderFrom(std::string_view userDirs, const char* environment,
                                         const std::filesystem::path& home);

// F12's folder: picturesFolderFrom of $XDG_CONFIG_HOME/user-dirs.dirs (read at every call: the
// player may move the folder while the game runs), the environment and $HOME; the current folder
// where there is no home. Where the system has a pictures folder of its own (Windows), that
// folder unless the environment's XDG_PICTURES_DIR is absolute. Always absolute.
std::filesystem::path picturesFolder(const XdgEnvironment& environment);

}  // namespace kw58::host
