#include "host/window/window_memory.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/common/input_file.h"
#include "host/platform/outside_text.h"
#include "host/platform/system_file.h"
#include "host/platform/utf8_path.h"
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
         "\nfullscreen " + (window.fullscreen ? "yes" : "no") + "\nlang " +
         std::string(console::languageName(window.language)) + "\n";
}

ParsedWindowMemory parseRememberedWindow(std::string_view text) {
  if (text.size() > kLongestFile) return refuse("too long for a window file");
  RememberedWindow window;
  std::optional<int> width;
  std::optional<int> height;
  std::optional<bool> square;
  std::optional<bool> fullscreen;
  std::optional<console::Language> language;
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
    } else if (name == "lang" && !language) {
      language = console::languageNamed(value);
      ok = language.has_value();
    }
    if (!ok) return refuse(where + "'" + quoteOutside(line) + "' is not understood");
  }
  if (!width || !height || !square || !fullscreen) {
    return refuse("width, height, square and fullscreen are not all there");
  }
  window.width = *width;
  window.height = *height;
  window.square = *square;
  window.fullscreen = *fullscreen;
  window.language = language.value_or(console::Language::Japanese);
  return ParsedWindowMemory{window, {}};
}

std::string windowMemoryPath(const XdgEnvironment& environment) {
  const std::filesystem::path base = configHome(environment);
  if (base.empty()) return {};
  return (base / kDirectory / kFileName).string();
}

std::optional<RememberedWindow> loadRememberedWindow(const std::string& path,
                                                     std::ostream& warnings) {
  if (path.empty()) return std::nullopt;
  std::error_code missing;
  // No file yet (a symlink to one not made yet included) is the first start: silently.
  if (!std::filesystem::exists(path, missing)) return std::nullopt;
  std::optional<std::string> text;
  try {
    InputFile file(path, "the window's settings", InputFile::Fifo::Refused);
    // Only a little more than a window file can hold is ever read, whatever its size.
    text = file.readAtMost(kLongestFile);
  } catch (const InputFileError& error) {
    warnings << "kw58: the window's settings were not read (" << error.what()
             << "); starting with the defaults\n";
    return std::nullopt;
  }
  const ParsedWindowMemory parsed =
      text ? parseRememberedWindow(*text) : refuse("too long for a window file");
  if (!parsed.window) {
    warnings << "kw58: " << quoteOutsidePath(path) << " ignored (" << parsed.problem
             << "); it is written anew when the window closes\n";
  }
  return parsed.window;
}

namespace {

// Symlinks followed hop by hop; more than this many is a loop.
constexpr int kMostLinks = 40;

// The file a write of `path` should replace: `path` itself, or where its symlinks lead, so that
// a settings file kept elsewhere (dotfiles in a repository) stays linked.
std::filesystem::path linkTarget(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) break;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

}  // namespace

void saveRememberedWindow(const std::string& path, const RememberedWindow& window,
                          std::ostream& warnings) {
  if (path.empty()) return;
  const std::filesystem::path target = linkTarget(pathFromUtf8(path));
  namespace fs = std::filesystem;
  fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                   fs::perms::others_read;
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (fs::exists(status)) {
    // A file the player made read-only, or something that is not a file, stays as it is.
    const bool regular = fs::is_regular_file(status);
    if (!regular || (status.permissions() & fs::perms::owner_write) == fs::perms::none) {
      warnings << "kw58: the window's settings were not saved: " << shownPath(target)
               << (regular ? " is read-only" : " is not a file") << "\n";
      return;
    }
    mode = status.permissions() & fs::perms::mask;
  }
  std::filesystem::create_directories(target.parent_path(), error);
  // Beside the file it replaces: a rename is whole only within one file system.
  const std::string temporary = target.string() + "." + std::to_string(::getpid()) + ".new";
  const std::string text = formatRememberedWindow(window);
  const int fd = createNewFile(temporary);
  bool written =
      fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) written = ::close(fd) == 0 && written;
  // The settings keep the permissions of the file they replace, whatever the umask says.
  if (written) fs::permissions(pathFromUtf8(temporary), mode, error);
  if (written && !error) {
    fs::rename(pathFromUtf8(temporary), target, error);
    if (!error) return;
  }
  const std::string reason = error ? error.message() : std::strerror(errno);
  if (fd >= 0) removeFile(temporary);
  warnings << "kw58: the window's settings could not be written to " << shownPath(target) << " ("
           << reason << ")\n";
}

}  // namespace kw58::host
