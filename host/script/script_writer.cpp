#include "host/script/script_writer.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "host/platform/outside_text.h"
#include "host/platform/system_file.h"

namespace kw58::host {

// Only a new file: whatever has the name already (a game, the player's notes, a symlink to them,
// a FIFO that nobody reads, a device) is someone's and stays as it is.
ScriptWriter::ScriptWriter(const std::string& path, std::ostream& warnings)
    : path_(path), warnings_(warnings), fd_(createNewFile(path)) {
  if (fd_ < 0 && errno == EEXIST)
    throw std::runtime_error(quoteOutsidePath(path) + " exists; give another name");
  if (fd_ < 0)
    throw std::runtime_error("cannot create " + quoteOutsidePath(path) + ": " +
                             std::strerror(errno));
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd_);
    throw std::runtime_error("cannot create " + quoteOutsidePath(path) + ": not a regular file");
  }
}

ScriptWriter::ScriptWriter(int fd, std::string path, std::ostream& warnings)
    : path_(std::move(path)), warnings_(warnings), fd_(fd) {}

ScriptWriter::~ScriptWriter() {
  if (fd_ >= 0) ::close(fd_);
}

void ScriptWriter::writeLine(std::string_view line) {
  if (failed_) return;
  std::string text(line);
  text += '\n';
  // Straight to the file with no buffer of ours: once write returns, the line survives a crash
  // of the program.
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const int error = n < 0 ? errno : ENOSPC;
    failed_ = true;
    // A part of the line may have gone out before the disk filled: take it back, so the file
    // ends on a whole line. Where the file cannot be cut (a device), nothing is lost by trying.
    const bool cut = done == 0 || ::ftruncate(fd_, static_cast<off_t>(written_)) == 0;
    warnings_ << "kw58: cannot write the recording " << quoteOutsidePath(path_) << ": "
              << std::strerror(error)
              << (cut ? "; the game goes on, the recording stops here"
                      : "; the game goes on, the recording stops here, perhaps in a broken line")
              << '\n';
    return;
  }
  written_ += text.size();
}

}  // namespace kw58::host
