// Whole files as the tests read them: scripts, transcripts, recordings, snapshots.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kw58::testing {

// The bytes of the file at `path`, or the empty text when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace kw58::testing
