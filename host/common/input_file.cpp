/*
 * Opens a file by path, refuses what is neither a regular file nor an accepted FIFO, and hands its
 * bytes out either whole up to a limit or line by line. LineReader pulls from an InputFile it only
 * refers to, so that file must outlive it, and both advance the same descriptor offset. Failures
 * leave as InputFileError with the finished message.
 */
#include "host/common/input_file.h"
#include "host/platform/outside_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/platform/system_file.h"

namespace kw58::host {
namespace {

// Room for the longest line, its newline, and a read's worth after it.
constexpr std::size_t kReadSize = 16384;
// After the unfinished line, at most kLongestLine bytes, moves to the front, over kReadSize bytes
// stay free. A read is thus never asked for 0 bytes, and a result of 0 can only mean the end.
constexpr std::size_t kBufferSize = kLongestLine + 1 + kReadSize;

std::string kindProblem(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return "is a directory";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "is a device, not a file";
  if (S_ISFIFO(status.st_mode)) return "is a FIFO, not a file";
  return "is not a file";
}

}  // namespace

std::string lineTooLongMessage(std::string_view fileName, int line) {
  return std::string(fileName) + ":" + std::to_string(line) + ": the line is longer than " +
         std::to_string(kLongestLine) + " bytes";
}

// Without O_NONBLOCK, opening a FIFO waits for someone to write to it.
InputFile::InputFile(const std::string& path, std::string_view what, Fifo fifo)
    : path_(path), fd_(openForReading(path, fifo != Fifo::Refused)) {
  if (fd_ < 0) {
    throw InputFileError(quoteOutsidePath(path) + ": cannot open " + std::string(what) + " (" +
                         std::strerror(errno) + ")");
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    // Saved first because close may overwrite errno.
    const int error = errno;
    ::close(fd_);
    throw InputFileError(quoteOutsidePath(path) + ": cannot open " + std::string(what) + " (" +
                         std::strerror(error) + ")");
  }
  regular_ = S_ISREG(status.st_mode);
  // The destructor does not run when a constructor throws, so each throw after the open closes the
  // descriptor itself.
  if (!regular_ && !(S_ISFIFO(status.st_mode) && fifo == Fifo::Stream)) {
    ::close(fd_);
    throw InputFileError(quoteOutsidePath(path) + ": " + kindProblem(status));
  }
}

InputFile::~InputFile() {
  ::close(fd_);
}

void InputFile::rewind() {
  if (::lseek(fd_, 0, SEEK_SET) != 0) {
    throw InputFileError(quoteOutsidePath(path_) + ": cannot read it again (" +
                         std::strerror(errno) + ")");
  }
}

std::size_t InputFile::read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      throw InputFileError(quoteOutsidePath(path_) + ": cannot read (" + std::strerror(errno) +
                           ")");
    }
  }
}

// The extra byte tells a file of exactly `limit` bytes from a longer one. The loop is needed
// because a read may return less than asked, as a FIFO often does.
std::optional<std::string> InputFile::readAtMost(std::size_t limit) {
  std::string text(limit + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const std::size_t n = read(text.data() + size, text.size() - size);
    if (n == 0) break;
    size += n;
  }
  if (size > limit) return std::nullopt;
  text.resize(size);
  return text;
}

LineReader::LineReader(InputFile& file, std::string name)
    : file_(file), name_(std::move(name)), buffer_(kBufferSize) {}

std::optional<std::string_view> LineReader::next() {
  std::size_t searched = begin_;
  for (;;) {
    const auto first = buffer_.begin();
    const auto newline = std::find(first + static_cast<std::ptrdiff_t>(searched),
                                   first + static_cast<std::ptrdiff_t>(end_), '\n');
    const auto found = static_cast<std::size_t>(newline - first);
    // Without a newline `found` equals end_, so an unfinished line is measured too. The line is
    // not counted yet, hence the + 1.
    if (found - begin_ > kLongestLine)
      throw InputFileError(lineTooLongMessage(name_, lineNumber_ + 1));
    // The second case returns a last line that lacks its newline: "a\nb" gives "a" and "b", while
    // "a\n" gives only "a".
    if (found < end_ || (atEnd_ && begin_ < end_)) {
      ++lineNumber_;
      const std::string_view line(buffer_.data() + begin_, found - begin_);
      // For that last line found + 1 would pass end_.
      begin_ = std::min(found + 1, end_);
      return line;
    }
    if (atEnd_) return std::nullopt;
    // Keep the unfinished line at the front, then read after it.
    std::copy(first + static_cast<std::ptrdiff_t>(begin_),
              first + static_cast<std::ptrdiff_t>(end_), first);
    end_ -= begin_;
    begin_ = 0;
    // The kept bytes hold no newline, so the search resumes behind them.
    searched = end_;
    const std::size_t n = file_.read(buffer_.data() + end_, buffer_.size() - end_);
    if (n == 0) atEnd_ = true;
    end_ += n;
  }
}

void LineReader::rewind() {
  file_.rewind();
  begin_ = 0;
  end_ = 0;
  atEnd_ = false;
  lineNumber_ = 0;
}

}  // namespace kw58::host
