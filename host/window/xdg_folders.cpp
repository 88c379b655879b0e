#include "host/window/xdg_folders.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace kw58::host {

namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";
constexpr char kUserDirsFile[] = "user-dirs.dirs";
// xdg-user-dirs writes a few hundred bytes; anything past this is not such a file.
constexpr std::size_t kLongestUserDirs = 64 * 1024;

bool absolute(const char* text) {
  return text != nullptr && text[0] == '/';
}

std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  return absolute(home) ? std::filesystem::path(home) : std::filesystem::path();
}

// The shell word at the start of `text`: a double-quoted string, whose backslash escapes the
// next character, or a run up to a blank or a comment.
std::string shellWord(std::string_view text) {
  std::string word;
  if (text.empty() || text.front() != '"') {
    const std::size_t end = text.find_first_of(" \t#");
    return std::string(text.substr(0, end));
  }
  for (std::size_t i = 1; i < text.size() && text[i] != '"'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    word += text[i];
  }
  return word;
}

// "$HOME/Pictures" or "${HOME}/Pictures" under `home`, an absolute path as it is; nothing for
// anything else, which names no folder of its own.
std::optional<std::filesystem::path> expandHome(const std::string& value,
                                                const std::filesystem::path& home) {
  for (const std::string_view variable : {"$HOME", "${HOME}"}) {
    if (value.rfind(variable, 0) != 0) continue;
    const std::string rest = value.substr(variable.size());
    if (home.empty() || (!rest.empty() && rest.front() != '/')) return std::nullopt;
    return home.string() + rest;
  }
  if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
  return std::nullopt;
}

std::string readUserDirs() {
  const std::filesystem::path config = configHome();
  if (config.empty()) return {};
  std::ifstream file(config / kUserDirsFile, std::ios::binary);
  std::string text(kLongestUserDirs, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}

}  // namespace

std::filesystem::path configHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (absolute(config)) return config;
  const std::filesystem::path home = homeFolder();
  return home.empty() ? home : home / ".config";
}

std::filesystem::path picturesFolderFrom(std::string_view userDirs, const char* environment,
                                         const std::filesystem::path& home) {
  std::optional<std::filesystem::path> folder;
  while (!userDirs.empty()) {
    const std::size_t end = userDirs.find('\n');
    std::string_view line = userDirs.substr(0, end);
    userDirs = end == std::string_view::npos ? std::string_view{} : userDirs.substr(end + 1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.rfind(kPicturesKey, 0) != 0) continue;
    if (auto named = expandHome(shellWord(line.substr(kPicturesKey.size())), home)) {
      folder = std::move(named);
    }
  }
  if (folder) return *folder;
  if (absolute(environment)) return environment;
  return home;
}

std::filesystem::path picturesFolder() {
  const std::filesystem::path home = homeFolder();
  std::filesystem::path folder =
      picturesFolderFrom(readUserDirs(), std::getenv("XDG_PICTURES_DIR"), home);
  std::error_code error;
  if (folder.empty()) folder = std::filesystem::current_path(error);
  folder = folder.lexically_normal();
  // "/home/me/Pictures/" would give "/home/me/Pictures//kw58-....png" in the notices.
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

}  // namespace kw58::host
