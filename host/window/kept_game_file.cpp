#include "host/window/kept_game_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace kw58::host {

namespace {

constexpr char kDirectory[] = "kw58";
constexpr char kFileName[] = "last.kw58";
constexpr char kNewFileName[] = "last.kw58.new";
constexpr char kLockName[] = "last.lock";
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;
// Far beyond the record of any game played by a person (a race writes a few hundred bytes):
// a longer file is something else.
constexpr off_t kLongestRecord = 64 * 1024 * 1024;

std::string reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Each missing folder of `folder`, private to the player as the XDG rule asks.
void createFolders(const std::filesystem::path& folder) {
  std::filesystem::path prefix;
  for (const std::filesystem::path& part : folder) {
    prefix /= part;
    if (::mkdir(prefix.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
      throw KeptGameUnavailable(reason("cannot create " + prefix.string()));
    }
  }
}

// A record left by a program that was killed before its record was taken over.
void removeNew(int folder) {
  ::unlinkat(folder, kNewFileName, 0);
}

}  // namespace

std::string keptGameFolder() {
  std::filesystem::path base;
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') {
    base = state;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::filesystem::path(home) / ".local" / "state";
  } else {
    return {};
  }
  return (base / kDirectory).string();
}

KeptGameFile::KeptGameFile(const std::string& folder, std::ostream& warnings)
    : path_((std::filesystem::path(folder) / kFileName).string()), warnings_(warnings) {
  if (folder.empty()) throw KeptGameUnavailable("there is no home folder to keep it in");
  createFolders(folder);
  folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder_ < 0) {
    struct stat link {};
    if ((errno == ENOTDIR || errno == ELOOP) && ::lstat(folder.c_str(), &link) == 0) {
      throw KeptGameUnavailable(
          folder + (S_ISLNK(link.st_mode) ? " is a symbolic link" : " is not a folder"));
    }
    throw KeptGameUnavailable(reason("cannot open " + folder));
  }
  try {
    struct stat info {};
    if (::fstat(folder_, &info) != 0) throw KeptGameUnavailable(reason("cannot look at " + folder));
    // Another user who could write here could put their own game (or a symlink) in its place.
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
      throw KeptGameUnavailable(folder + " is not the player's own folder");
    }
    lock_ = ::openat(folder_, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
    if (lock_ < 0) throw KeptGameUnavailable(reason("cannot open the lock in " + folder));
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        throw KeptGameUnavailable("another kw58 keeps its game in " + folder + " now");
      }
      throw KeptGameUnavailable(reason("cannot lock " + folder));
    }
  } catch (...) {
    if (lock_ >= 0) ::close(lock_);
    ::close(folder_);
    throw;
  }
}

KeptGameFile::~KeptGameFile() {
  writer_.reset();
  if (!taken_) removeNew(folder_);
  ::close(lock_);
  ::close(folder_);
}

KeptGameFile::Reading KeptGameFile::read() const {
  const int fd = ::openat(folder_, kFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP) return {std::nullopt, path_ + " is a symbolic link"};
    return {std::nullopt, reason("cannot open " + path_)};
  }
  Reading reading;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    reading.problem = reason("cannot look at " + path_);
  } else if (!S_ISREG(info.st_mode)) {
    reading.problem = path_ + " is not a file";
  } else if (info.st_size > kLongestRecord) {
    reading.problem = path_ + " is too long for a kept game";
  } else {
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done == text.size()) {
      reading.text = std::move(text);
    } else {
      reading.problem = reason("cannot read " + path_);
    }
  }
  ::close(fd);
  return reading;
}

ScriptWriter& KeptGameFile::begin() {
  writer_.reset();
  taken_ = false;
  // The lock makes this program the only one writing here: a new record left by one that was
  // killed is stale, and O_EXCL with O_NOFOLLOW refuses anything that appeared in its place.
  removeNew(folder_);
  const int fd = ::openat(folder_, kNewFileName,
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
  if (fd < 0) throw KeptGameUnavailable(reason("cannot create " + path_ + ".new"));
  writer_ = std::make_unique<ScriptWriter>(fd, path_, warnings_);
  return *writer_;
}

void KeptGameFile::takeOver() {
  if (writer_ == nullptr || taken_) return;
  if (::renameat(folder_, kNewFileName, folder_, kFileName) != 0) {
    warnings_ << "kw58: " << reason("cannot keep the game in " + path_) << "\n";
    return;
  }
  taken_ = true;
}

bool KeptGameFile::failed() const {
  return writer_ != nullptr && writer_->failed();
}

void KeptGameFile::drop() {
  writer_.reset();
  ::unlinkat(folder_, taken_ ? kFileName : kNewFileName, 0);
  taken_ = false;
}

}  // namespace kw58::host
