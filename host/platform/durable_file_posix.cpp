/*
 * Flushes a descriptor with fsync and compares folders by what stat finds, so two spellings of one
 * path still match.
 */
#include "host/platform/durable_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kw58::host {

bool flushFileToDisk(int fd) {
  while (::fsync(fd) != 0) {
    // A signal can interrupt fsync before it finishes; other errors go back in errno.
    if (errno != EINTR) return false;
  }
  return true;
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

}  // namespace kw58::host
