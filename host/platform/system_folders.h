// Where the system keeps a program's settings, its state and the player's pictures when the
// environment names none (XDG_CONFIG_HOME, XDG_STATE_HOME, XDG_PICTURES_DIR), and the
// environment itself read as UTF-8.
#pragma once

#include <string>

namespace kw58::host {

// UTF-8 paths, each empty where the system's rule is the freedesktop one (under $HOME, as
// xdg_folders.h finds it): on Windows the known folders RoamingAppData, LocalAppData and
// Pictures.
struct SystemFolders {
  std::string config;
  std::string state;
  std::string pictures;
};

SystemFolders systemFolders();

// The environment variable `name` in UTF-8, empty when it is unset.
std::string environmentVariable(const char* name);

}  // namespace kw58::host
