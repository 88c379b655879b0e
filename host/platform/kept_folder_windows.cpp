#include "host/platform/kept_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/platform/outside_text.h"
#include "host/platform/utf8_path.h"
#include "host/platform/windows_files.h"

namespace kw58::host {

namespace {

// The folder's path in Windows' form, quoted, for messages.
std::string shown(const std::string& folder) {
  return quoteOutsidePath(shownPath(pathFromUtf8(folder)));
}

std::string reason(const std::string& what, DWORD error) {
  return what + ": " + std::strerror(errnoFromWindows(error));
}

// Each missing folder of `folder`. Under the player's profile (LocalAppData) a new folder takes
// the profile's permissions, which are the player's own.
void createFolders(const std::string& folder) {
  std::filesystem::path prefix;
  for (const std::filesystem::path& part : pathFromUtf8(folder)) {
    prefix /= part;
    if (!prefix.has_relative_path()) continue;  // "C:\" is there
    if (CreateDirectoryW(prefix.c_str(), nullptr) == 0 && GetLastError() != ERROR_ALREADY_EXISTS) {
      throw KeptGameUnavailable(
          reason("cannot create " + quoteOutsidePath(shownPath(prefix)), GetLastError()));
    }
  }
}

HANDLE asHandle(std::intptr_t value) {
  return reinterpret_cast<HANDLE>(value);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

KeptFolder::KeptFolder(const std::string& folder, const char* lockName) : folder_(folder) {
  createFolders(folder);
  const DWORD attributes = GetFileAttributesW(widePath(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    throw KeptGameUnavailable(reason("cannot open " + shown(folder), GetLastError()));
  }
  // A junction or a symbolic link to a folder is refused as a symlink is on Linux.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    throw KeptGameUnavailable(shown(folder) + " is a symbolic link");
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    throw KeptGameUnavailable(shown(folder) + " is not a folder");
  }
  const std::string lockPath = folder + "/" + lockName;
  HANDLE lock = CreateFileW(widePath(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (lock == INVALID_HANDLE_VALUE) {
    throw KeptGameUnavailable(reason("cannot open the lock in " + shown(folder), GetLastError()));
  }
  OVERLAPPED whole{};
  if (LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole) == 0) {
    const DWORD error = GetLastError();
    CloseHandle(lock);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
      throw KeptGameUnavailable("another kw58 keeps its game in " + shown(folder) + " now");
    }
    throw KeptGameUnavailable(reason("cannot lock " + shown(folder), error));
  }
  lock_ = reinterpret_cast<std::intptr_t>(lock);
}

KeptFolder::~KeptFolder() {
  // Closing the handle gives the lock back.
  CloseHandle(asHandle(lock_));
}

int KeptFolder::openForReading(const char* name) const {
  return openWithWindows(folder_ + "/" + name, GENERIC_READ, OPEN_EXISTING, false);
}

int KeptFolder::createNew(const char* name) const {
  return openWithWindows(folder_ + "/" + name, GENERIC_WRITE, CREATE_NEW, false);
}

bool KeptFolder::rename(const char* from, const char* to) const {
  if (MoveFileExW(widePath(folder_ + "/" + from).c_str(), widePath(folder_ + "/" + to).c_str(),
                  MOVEFILE_REPLACE_EXISTING) != 0) {
    return true;
  }
  errno = errnoFromWindows(GetLastError());
  return false;
}

void KeptFolder::remove(const char* name) const {
  DeleteFileW(widePath(folder_ + "/" + name).c_str());
}

bool KeptFolder::holds(const char* name) const {
  return GetFileAttributesW(widePath(folder_ + "/" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool KeptFolder::moveWithoutReplacing(const std::string& from, const std::string& to) const {
  // Without MOVEFILE_REPLACE_EXISTING a name that is taken is refused, and a link (a reparse
  // point) is moved itself, not what it points to.
  if (MoveFileExW(widePath(folder_ + "/" + from).c_str(), widePath(folder_ + "/" + to).c_str(),
                  0) != 0) {
    return true;
  }
  errno = errnoFromWindows(GetLastError());
  return false;
}

std::vector<std::string> KeptFolder::names() const {
  std::vector<std::string> found;
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileW(widePath(folder_ + "/*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    const std::string name = utf8FromWide(entry.cFileName);
    if (name != "." && name != "..") found.push_back(name);
  } while (FindNextFileW(search, &entry) != 0);
  FindClose(search);
  return found;
}

// NTFS journals a folder's names itself: Windows has no flush of a folder for a program.
void KeptFolder::flush() const {}

}  // namespace kw58::host
