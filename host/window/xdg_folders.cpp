#include "host/window/xdg_folders.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "host/common/input_file.h"
#include "host/platform/utf8_path.h"

namespace kw58::host {

namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";
constexpr char kUserDirsFile[] = "user-dirs.dirs";
// xdg-user-dirs writes a few hundred bytes; anything past this is not such a file.
constexpr std::size_t kLongestUserDirs = 64 * 1024;

// A path from its root: "/..." (on Windows "C:\\..." and "\\..." too, which Wine gives a Unix
// path as).
bool absolute(std::string_view text) {
  return !text.empty() && pathFromUtf8(text).has_root_directory();
}

bool absolute(const char* text) {
  return text != nullptr && absolute(std::string_view(text));
}

std::filesystem::path homeFolder(const XdgEnvironment& environment) {
  return absolute(environment.home) ? pathFromUtf8(environment.home) : std::filesystem::path();
}

// $VARIABLE when it is absolute, else the system's own folder, else $HOME/`underHome`, else
// nothing.
std::filesystem::path xdgBase(const std::string& variable, const XdgEnvironment& environment,
                              const std::string& systemFolder,
                              const std::filesystem::path& underHome) {
  if (absolute(variable)) return pathFromUtf8(variable);
  if (!systemFolder.empty()) return pathFromUtf8(systemFolder);
  const std::filesystem::path home = homeFolder(environment);
  return home.empty() ? home : home / underHome;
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
    return pathFromUtf8(home.string() + rest);
  }
  if (!value.empty() && value.front() == '/') return pathFromUtf8(value);
  return std::nullopt;
}

std::string readUserDirs(const XdgEnvironment& environment) {
  const std::filesystem::path config = configHome(environment);
  if (config.empty()) return {};
  // As window.conf is read: a FIFO or a device is refused without waiting for a writer, and
  // no more than a little past what such a file holds is ever read.
  try {
    InputFile file((config / kUserDirsFile).string(), "the user folders", InputFile::Fifo::Refused);
    return file.readAtMost(kLongestUserDirs).value_or(std::string());
  } catch (const InputFileError&) {
    return {};
  }
}

}  // namespace

XdgEnvironment readXdgEnvironment() {
  return XdgEnvironment{environmentVariable("HOME"), environmentVariable("XDG_CONFIG_HOME"),
                        environmentVariable("XDG_STATE_HOME"),
                        environmentVariable("XDG_PICTURES_DIR"), systemFolders()};
}

std::filesystem::path configHome(const XdgEnvironment& environment) {
  return xdgBase(environment.configHome, environment, environment.system.config, ".config");
}

std::filesystem::path stateHome(const XdgEnvironment& environment) {
  return xdgBase(environment.stateHome, environment, environment.system.state,
                 std::filesystem::path(".local") / "state");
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
  if (absolute(environment)) return pathFromUtf8(environment);
  return home;
}

std::filesystem::path picturesFolder(const XdgEnvironment& environment) {
  if (!environment.system.pictures.empty()) {
    return absolute(environment.picturesDir) ? pathFromUtf8(environment.picturesDir)
                                             : pathFromUtf8(environment.system.pictures);
  }
  const std::filesystem::path home = homeFolder(environment);
  std::filesystem::path folder = picturesFolderFrom(
      readUserDirs(environment),
      environment.picturesDir.empty() ? nullptr : environment.picturesDir.c_str(), home);
  std::error_code error;
  if (folder.empty()) folder = std::filesystem::current_path(error);
  folder = folder.lexically_normal();
  // "/home/me/Pictures/" would give "/home/me/Pictures//kw58-....png" in the notices.
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

}  // namespace kw58::host
