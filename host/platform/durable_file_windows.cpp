#include "host/platform/durable_file.h"

#include <io.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "host/platform/utf8_path.h"
#include "host/platform/windows_files.h"

namespace kw58::host {

namespace {

// The volume and the file index of what `path` names (a folder too), which together tell one
// file from another as a device and an inode do.
bool fileIdentity(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& information) {
  HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  return known;
}

}  // namespace

bool flushFileToDisk(int fd) {
  const std::intptr_t handle = _get_osfhandle(fd);
  if (handle == -1) {
    errno = EBADF;
    return false;
  }
  if (FlushFileBuffers(reinterpret_cast<HANDLE>(handle)) !=
      0) {  // NOLINT(performance-no-int-to-ptr)
    return true;
  }
  errno = errnoFromWindows(GetLastError());
  return false;
}

bool isInFolder(const std::string& file, const std::string& folder) {
  std::filesystem::path parent = pathFromUtf8(file).parent_path();
  if (parent.empty()) parent = ".";
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  if (!fileIdentity(parent, a) || !fileIdentity(pathFromUtf8(folder), b)) return false;
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace kw58::host
