// The player's folders as the freedesktop rules find them: where settings are kept and where
// pictures go.
#pragma once

#include <filesystem>
#include <string_view>

namespace kw58::host {

// $XDG_CONFIG_HOME, or $HOME/.config when that is unset, empty or not absolute; empty when
// there is no home either.
std::filesystem::path configHome();

// The pictures folder from the text of user-dirs.dirs (empty when there is none), the
// environment's XDG_PICTURES_DIR (nullptr when unset) and the home folder: the file's last
// absolute XDG_PICTURES_DIR ("$HOME/..." counts), else the environment's when absolute, else
// `home`. This is what `xdg-user-dir PICTURES` answers, which sources the file over the
// environment.
std::filesystem::path picturesFolderFrom(std::string_view userDirs, const char* environment,
                                         const std::filesystem::path& home);

// F12's folder: picturesFolderFrom of $XDG_CONFIG_HOME/user-dirs.dirs, the environment and
// $HOME; the current folder where there is no home. Always absolute.
std::filesystem::path picturesFolder();

}  // namespace kw58::host
