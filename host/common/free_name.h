// Names for files the program writes beside the player's own, which must never replace one:
// NAME.EXT, then NAME-2.EXT, NAME-3.EXT, ... (F12's pictures, a replay's snapshots and the
// picture of a failed check).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw58::host {

// Far more files of one name than anyone makes; beyond it something else is wrong.
inline constexpr int kMostNumberedNames = 1000;

// "STEM.EXT" for number 1 (or less), "STEM-N.EXT" after it; `extension` includes its dot.
inline std::string numberedName(std::string_view stem, int number, std::string_view extension) {
  std::string name(stem);
  if (number > 1) name += "-" + std::to_string(number);
  return name += extension;
}

struct FreeNames {
  // One file name (without the directory) per extension, all with the same number; empty when
  // none could be taken.
  std::vector<std::string> names;
  std::string problem;  // why not, a few words ("Permission denied")
};

// Takes the first number whose names are all free in `directory` by creating each file empty
// (O_EXCL, never through a symlink), so that neither a second call nor another kw58 in the same
// directory can take it too. The caller then writes them (snapshot.h's writers open without
// following a symlink either).
FreeNames claimFreeNames(const std::string& directory, std::string_view stem,
                         const std::vector<std::string_view>& extensions);

// `directory`/`name` (`directory`\\`name` on Windows).
std::string pathIn(const std::string& directory, const std::string& name);

}  // namespace kw58::host
