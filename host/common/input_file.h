// Files the program reads that someone else wrote (a script, a recording, the window's
// settings): only a regular file or a FIFO, and never more of it in memory than its longest
// allowed line, whatever the file holds.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kw58::host {

// Longer than any line the program writes or a person types; a longer one is something else
// (a binary, /dev/zero through a FIFO) and is refused before it can fill the memory.
inline constexpr std::size_t kLongestLine = 65536;

// what() is the whole message: "PATH: is a directory", "PATH:LINE: the line is longer than
// 65536 bytes", ...
class InputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "FILE:LINE: the line is longer than 65536 bytes"
std::string lineTooLongMessage(std::string_view fileName, int line);

class InputFile {
 public:
  // Whether a FIFO is read as a stream (a script someone pipes in) or refused without waiting
  // for a writer (a file the program keeps for itself).
  enum class Fifo { Stream, Refused };

  // Opens `path` for reading. A directory, a device or a socket is refused ("PATH: is a
  // directory", "PATH: is a device, not a file"). `what` names the file in the message of a file
  // that cannot be opened: "PATH: cannot open the script (No such file or directory)". Throws
  // InputFileError.
  InputFile(const std::string& path, std::string_view what, Fifo fifo = Fifo::Stream);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  const std::string& path() const { return path_; }
  // A regular file can be read again from its start; a FIFO cannot.
  bool canRewind() const { return regular_; }
  void rewind();

  // Up to `size` bytes into `buffer`; 0 at the end. Throws InputFileError on a read error.
  std::size_t read(char* buffer, std::size_t size);

  // The whole file when it has at most `limit` bytes, or nothing when it has more (only
  // limit + 1 bytes are ever read).
  std::optional<std::string> readAtMost(std::size_t limit);

 private:
  std::string path_;
  int fd_ = -1;
  bool regular_ = false;
};

// The lines of a file one at a time, in a buffer of fixed size.
class LineReader {
 public:
  // Lines are reported as "NAME:LINE" in messages.
  LineReader(InputFile& file, std::string name);

  // The next line without its newline, valid until the next call; nothing after the last.
  // Throws InputFileError with lineTooLongMessage for a line longer than kLongestLine.
  std::optional<std::string_view> next();
  // The number of the line next() returned last (1 for the first).
  int lineNumber() const { return lineNumber_; }
  // Back to the first line (a regular file only).
  void rewind();

 private:
  InputFile& file_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  bool atEnd_ = false;
  int lineNumber_ = 0;
};

}  // namespace kw58::host
