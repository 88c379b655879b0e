// Whole files as the tests read them: scripts, transcripts, recordings, snapshots.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace kw58::testing {

// The bytes of the file at `path`, or the empty text when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A new empty folder STEM-NUMBER in the system's temporary folder (mkdtemp's work, on Windows
// too); the caller removes it.
inline std::filesystem::path scratchFolder(std::string_view stem) {
  for (;;) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string(stem) + "-" + std::to_string(std::random_device{}()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
}

}  // namespace kw58::testing
