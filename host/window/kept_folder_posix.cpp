/*
 * Holds one private folder for one program at a time and works on the files in it by name. The
 * constructor creates the path, opens the folder, checks its owner and mode and takes a lock
 * without waiting, and a failure at any of these steps throws KeptGameUnavailable. The methods go
 * through the open handle and not the path, so they stay in the folder that was checked even if
 * the path is renamed later. Opening, creating and renaming report failure by their result, with
 * the cause left in errno.
 */
#include "host/window/kept_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kw58::host {

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

// Reads errno, so it has to be called before another system call can change it.
std::string reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Each missing folder of `folder`, private to the player as the XDG rule asks.
void createFolders(const std::filesystem::path& folder) {
  // For /a/b this tries "/", "/a" and "/a/b" in turn. EEXIST passes whatever has the name; the
  // constructor's open then refuses a last part that is not a folder.
  std::filesystem::path prefix;
  for (const std::filesystem::path& part : folder) {
    prefix /= part;
    if (::mkdir(prefix.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
      throw KeptGameUnavailable(reason("cannot create " + prefix.string()));
    }
  }
}

}  // namespace

KeptFolder::KeptFolder(const std::string& folder, const char* lockName) : folder_(folder) {
  createFolders(folder);
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (handle < 0) {
    struct stat link {};
    // O_NOFOLLOW and O_DIRECTORY have already refused it; lstat only finds out which message fits.
    if ((errno == ENOTDIR || errno == ELOOP) && ::lstat(folder.c_str(), &link) == 0) {
      throw KeptGameUnavailable(
          folder + (S_ISLNK(link.st_mode) ? " is a symbolic link" : " is not a folder"));
    }
    throw KeptGameUnavailable(reason("cannot open " + folder));
  }
  handle_ = handle;
  int lock = -1;
  try {
    struct stat info {};
    // Looks at the open handle, so the folder checked is the very one used afterwards.
    if (::fstat(handle, &info) != 0) throw KeptGameUnavailable(reason("cannot look at " + folder));
    // Another user who could write here could put their own game (or a symlink) in its place.
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
      throw KeptGameUnavailable(folder + " is not the player's own folder");
    }
    lock = ::openat(handle, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
    if (lock < 0) throw KeptGameUnavailable(reason("cannot open the lock in " + folder));
    // LOCK_NB makes a second program fail at once with EWOULDBLOCK instead of waiting for the
    // first to end.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        throw KeptGameUnavailable("another kw58 keeps its game in " + folder + " now");
      }
      throw KeptGameUnavailable(reason("cannot lock " + folder));
    }
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the handles are
    // closed here; lock is still -1 if it was never opened.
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
  // O_NONBLOCK keeps the open from hanging on a named pipe that nobody writes to; the caller has
  // to check what kind of file it got.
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

}  // namespace kw58::host
