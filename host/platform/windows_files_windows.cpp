/*
 * Converts paths and error codes between the program's forms and Windows', and opens files through
 * CreateFileW. An open goes from widePath to a handle, then through the reparse point check to
 * descriptorOf; a failure on the way leaves -1 and an errno. From the handle on, each failing step
 * also closes it, so the caller has nothing to release.
 */
#include "host/platform/windows_files.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <filesystem>

namespace kw58::host {

std::wstring widePath(std::string_view utf8) {
  // The char8_t text makes the path constructor read UTF-8; a plain char string would be read in
  // the narrow encoding and garble non-ASCII names.
  const std::u8string text(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
  return std::filesystem::path(text).make_preferred().wstring();
}

std::string utf8FromWide(std::wstring_view wide) {
  const std::u8string text = std::filesystem::path(wide).u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

int errnoFromWindows(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    default:
      // Codes not listed above all become EIO, so a caller that must tell one apart needs a case
      // here.
      return EIO;
  }
}

int descriptorOf(HANDLE handle, int flags) {
  // On success the descriptor owns the handle, which must then be closed through the descriptor
  // alone.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    errno = EMFILE;
  }
  return fd;
}

int openWithWindows(const std::string& path, DWORD access, DWORD disposition, bool followLinks) {
  HANDLE handle =
      CreateFileW(widePath(path).c_str(), access,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS |
                      (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT),
                  nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = errnoFromWindows(GetLastError());
    return -1;
  }
  if (!followLinks) {
    BY_HANDLE_FILE_INFORMATION information{};
    // A failed query is refused like a link, since nothing then shows that the handle is not one.
    if (GetFileInformationByHandle(handle, &information) == 0 ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      CloseHandle(handle);
      errno = ELOOP;
      return -1;
    }
  }
  return descriptorOf(handle, (access & GENERIC_WRITE) != 0 ? _O_WRONLY : _O_RDONLY);
}

}  // namespace kw58::host
