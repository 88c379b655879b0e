#include "host/window/window_memory.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/window/xdg_folders.h"

namespace kw58::host {

namespace {

constexpr char kHeader[] = "# kw58 window, written at the end of every run\n";
constexpr char kDirectory[] = "kw58";
constexpr char kFileName[] = "window.conf";
// Beyond any desktop; a larger number is a damaged file, not a window.
constexpr int kLargestSide = 16384;
// Larger than a window file can be: a file this long is something else.
constexpr std::size_t kLongestFile = 4096;

std::optional<int> parseSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kLargestSide) return std::nullopt;
  return value;
}

std::optional<bool> parseFlag(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

ParsedWindowMemory refuse(std::string problem) {
  return ParsedWindowMemory{std::nullopt, std::move(problem)};
}

}  // namespace

std::string formatRememberedWindow(const RememberedWindow& window) {
  return std::string(kHeader) + "width " + std::to_string(window.width) + "\nheight " +
         std::to_string(window.height) + "\nsquare " + (window.square ? "yes" : "no") +
         "\nfullscreen " + (window.fullscreen ? "yes" : "no") + "\n";
}

ParsedWindowMemory parseRememberedWindow(std::string_view text) {
  if (text.size() > kLongestFile) return refuse("too long for a window file");
  RememberedWindow window;
  std::optional<int> width;
  std::optional<int> height;
  std::optional<bool> square;
  std::optional<bool> fullscreen;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    bool ok = false;
    if (name == "width" && !width) {
      width = parseSide(value);
      ok = width.has_value();
    } else if (name == "height" && !height) {
      height = parseSide(value);
      ok = height.has_value();
    } else if (name == "square" && !square) {
      square = parseFlag(value);
      ok = square.has_value();
    } else if (name == "fullscreen" && !fullscreen) {
      fullscreen = parseFlag(value);
      ok = fullscreen.has_value();
    }
    if (!ok) return refuse(where + "'" + std::string(line.substr(0, 40)) + "' is not understood");
  }
  if (!width || !height || !square || !fullscreen) {
    return refuse("width, height, square and fullscreen are not all there");
  }
  window.width = *width;
  window.height = *height;
  window.square = *square;
  window.fullscreen = *fullscreen;
  return ParsedWindowMemory{window, {}};
}

std::string windowMemoryPath() {
  const std::filesystem::path base = configHome();
  if (base.empty()) return {};
  return (base / kDirectory / kFileName).string();
}

std::optional<RememberedWindow> loadRememberedWindow(const std::string& path,
                                                     std::ostream& warnings) {
  if (path.empty()) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (errno != ENOENT) {
      warnings << "kw58: the window's settings in " << path << " were not read ("
               << std::strerror(errno) << "); starting with the defaults\n";
    }
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  const ParsedWindowMemory parsed = parseRememberedWindow(text.str());
  if (!parsed.window) {
    warnings << "kw58: " << path << " ignored (" << parsed.problem
             << "); it is written anew when the window closes\n";
  }
  return parsed.window;
}

void saveRememberedWindow(const std::string& path, const RememberedWindow& window,
                          std::ostream& warnings) {
  if (path.empty()) return;
  std::error_code error;
  const std::filesystem::path target(path);
  std::filesystem::create_directories(target.parent_path(), error);
  const std::string temporary = path + "." + std::to_string(::getpid()) + ".new";
  {
    errno = 0;
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << formatRememberedWindow(window);
    file.close();
    if (!file) {
      // The stream keeps no reason of its own; errno still holds the failed call's.
      const int reason = errno != 0 ? errno : EIO;
      std::remove(temporary.c_str());
      warnings << "kw58: the window's settings could not be written to " << path << " ("
               << std::strerror(reason) << ")\n";
      return;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::remove(temporary.c_str());
    warnings << "kw58: the window's settings could not be written to " << path << " ("
             << error.message() << ")\n";
  }
}

}  // namespace kw58::host
