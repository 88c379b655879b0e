#include "host/platform/kept_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <cstring>
#include <filesystem>
#include <string_view>

#include "host/platform/outside_text.h"

namespace kw58::host {

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

std::string reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// The folder's names on the disk (fsync of the folder); some file systems refuse it (EINVAL),
// where the names are safe without it.
void flushFolder(int folder) {
  while (::fsync(folder) != 0 && errno == EINTR) {
  }
}

void flushFolder(const std::string& path) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  flushFolder(folder);
  ::close(folder);
}

// Each missing folder of `folder`, private to the player as the XDG rule asks.
void createFolders(const std::filesystem::path& folder) {
  std::filesystem::path prefix;
  for (const std::filesystem::path& part : folder) {
    const std::filesystem::path parent = prefix;
    prefix /= part;
    if (::mkdir(prefix.c_str(), kPrivateFolder) == 0) {
      // A folder made new is on the disk with its name before anything is kept in it.
      if (!parent.empty()) flushFolder(parent.string());
    } else if (errno != EEXIST) {
      throw KeptGameUnavailable(reason("cannot create " + quoteOutsidePath(prefix.string())));
    }
  }
}

}  // namespace

KeptFolder::KeptFolder(const std::string& folder, const char* lockName) : folder_(folder) {
  const std::string shown = quoteOutsidePath(folder);
  createFolders(folder);
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (handle < 0) {
    struct stat link {};
    if ((errno == ENOTDIR || errno == ELOOP) && ::lstat(folder.c_str(), &link) == 0) {
      throw KeptGameUnavailable(
          shown + (S_ISLNK(link.st_mode) ? " is a symbolic link" : " is not a folder"));
    }
    throw KeptGameUnavailable(reason("cannot open " + shown));
  }
  handle_ = handle;
  int lock = -1;
  try {
    struct stat info {};
    if (::fstat(handle, &info) != 0) throw KeptGameUnavailable(reason("cannot look at " + shown));
    // Another user who could write here could put their own game (or a symlink) in its place.
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
      throw KeptGameUnavailable(shown + " is not the player's own folder");
    }
    lock = ::openat(handle, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
    if (lock < 0) throw KeptGameUnavailable(reason("cannot open the lock in " + shown));
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        throw KeptGameUnavailable("another kw58 keeps its game in " + shown + " now");
      }
      throw KeptGameUnavailable(reason("cannot lock " + shown));
    }
  } catch (...) {
    if (lock >= 0) ::close(lock);
    ::close(handle);
    throw;
  }
  lock_ = lock;
}

KeptFolder::~KeptFolder() {
  ::close(static_cast<int>(lock_));
  ::close(static_cast<int>(handle_));
}

int KeptFolder::openForReading(const char* name) const {
  return ::openat(static_cast<int>(handle_), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

int KeptFolder::createNew(const char* name) const {
  return ::openat(static_cast<int>(handle_), name,
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
}

bool KeptFolder::rename(const char* from, const char* to) const {
  const int folder = static_cast<int>(handle_);
  return ::renameat(folder, from, folder, to) == 0;
}

void KeptFolder::remove(const char* name) const {
  ::unlinkat(static_cast<int>(handle_), name, 0);
}

bool KeptFolder::holds(const char* name) const {
  struct stat info {};
  return ::fstatat(static_cast<int>(handle_), name, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool KeptFolder::moveWithoutReplacing(const std::string& from, const std::string& to) const {
  const int folder = static_cast<int>(handle_);
  if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without RENAME_NOREPLACE: a hard link is refused as well when `to` is taken.
  if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return false;
  return ::unlinkat(folder, from.c_str(), 0) == 0;
}

std::vector<std::string> KeptFolder::names() const {
  std::vector<std::string> names;
  const int own = ::openat(static_cast<int>(handle_), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return names;
  DIR* listing = ::fdopendir(own);
  if (listing == nullptr) {
    ::close(own);
    return names;
  }
  // readdir on a stream of its own is safe across threads; readdir_r is deprecated.
  // cppcheck-suppress readdirCalled
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

void KeptFolder::flush() const {
  flushFolder(static_cast<int>(handle_));
}

}  // namespace kw58::host
