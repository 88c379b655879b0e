/*
 * Thin POSIX wrappers that open, create and remove files by path. The openers return a descriptor,
 * or -1 with errno set, and O_CLOEXEC closes it when the process runs another program.
 */
#include "host/platform/system_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace kw58::host {

namespace {

constexpr mode_t kEveryoneReads = 0644;
constexpr mode_t kPlayerOnly = 0600;

}  // namespace

int createNewFile(const std::string& path, FileAccess access) {
  // O_EXCL fails with EEXIST when the name is taken, even by a dangling symlink.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                access == FileAccess::Player ? kPlayerOnly : kEveryoneReads);
}

int replaceFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                kEveryoneReads);
}

int openForReading(const std::string& path, bool waitForWriter) {
  // Without O_NONBLOCK, opening a FIFO blocks until a writer opens it.
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (waitForWriter ? 0 : O_NONBLOCK));
}

int openNullDevice() {
  return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
}

bool removeFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

}  // namespace kw58::host
