// How the build-time generators write what they generate.
#pragma once

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kw58::tools {

// Writes `text` to a temporary name first and then renames it to `path`, so an interrupted build
// never leaves half a file that looks up to date.
inline void writeGeneratedFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + temporary);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    throw std::runtime_error("cannot rename " + temporary + " to " + path);
  }
}

}  // namespace kw58::tools
