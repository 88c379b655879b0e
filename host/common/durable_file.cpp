#include "host/common/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include <cerrno>
#include <string_view>

namespace kw58::host {

bool flushFileToDisk(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool flushFolderToDisk(int folder) {
  // A folder opened read-only can be flushed; some file systems refuse it (EINVAL), where the
  // names are safe without it.
  return flushFileToDisk(folder) || errno == EINVAL;
}

bool flushFolderToDisk(const std::string& path) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool flushed = flushFolderToDisk(folder);
  ::close(folder);
  return flushed;
}

bool moveWithoutReplacing(int folder, const std::string& from, const std::string& to) {
  if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without RENAME_NOREPLACE: a hard link is refused as well when `to` is taken.
  if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return false;
  return ::unlinkat(folder, from.c_str(), 0) == 0;
}

bool isInFolder(const std::string& file, const std::string& folder) {
  const std::size_t slash = file.rfind('/');
  const std::string parent =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : file.substr(0, slash));
  struct stat a {};
  struct stat b {};
  if (::stat(parent.c_str(), &a) != 0 || ::stat(folder.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::vector<std::string> namesInFolder(int folder) {
  std::vector<std::string> names;
  const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

}  // namespace kw58::host
