#include "host/platform/system_file.h"

#include <cerrno>

#include "host/platform/windows_files.h"

namespace kw58::host {

int createNewFile(const std::string& path, FileAccess) {
  return openWithWindows(path, GENERIC_WRITE, CREATE_NEW, false);
}

int replaceFile(const std::string& path) {
  // Emptying opens what is there: a link is refused before, so that it stays as it is.
  const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    errno = ELOOP;
    return -1;
  }
  return openWithWindows(path, GENERIC_WRITE, CREATE_ALWAYS, false);
}

// Windows' named pipes are no files by path: there is no FIFO to wait for.
int openForReading(const std::string& path, bool) {
  return openWithWindows(path, GENERIC_READ, OPEN_EXISTING, true);
}

int openNullDevice() {
  return openWithWindows("NUL", GENERIC_WRITE, OPEN_EXISTING, true);
}

bool removeFile(const std::string& path) {
  if (DeleteFileW(widePath(path).c_str()) != 0) return true;
  errno = errnoFromWindows(GetLastError());
  return false;
}

}  // namespace kw58::host
