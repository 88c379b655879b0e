#include "host/common/free_name.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/platform/system_file.h"

namespace kw58::host {

std::string pathIn(const std::string& directory, const std::string& name) {
  // The system's own separator ('\\' on Windows), so that a message names the path as the
  // player's system writes it.
  constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
  if (directory.empty() || directory.back() == '/' || directory.back() == kSeparator) {
    return directory + name;
  }
  return directory + kSeparator + name;
}

FreeNames claimFreeNames(const std::string& directory, std::string_view stem,
                         const std::vector<std::string_view>& extensions) {
  FreeNames result;
  for (int number = 1; number <= kMostNumberedNames; ++number) {
    std::vector<std::string> taken;
    bool free = true;
    for (const std::string_view extension : extensions) {
      const std::string name = numberedName(stem, number, extension);
      const std::string path = pathIn(directory, name);
      const int fd = createNewFile(path);
      if (fd < 0) {
        const int error = errno;
        // The names of this number taken so far go back: the set is taken whole or not at all.
        for (const std::string& made : taken) removeFile(pathIn(directory, made));
        if (error != EEXIST) {
          result.problem = std::strerror(error);
          return result;
        }
        free = false;
        break;
      }
      ::close(fd);
      taken.push_back(name);
    }
    if (free) {
      result.names = std::move(taken);
      return result;
    }
  }
  result.problem = "every number up to " + std::to_string(kMostNumberedNames) + " is taken";
  return result;
}

}  // namespace kw58::host
