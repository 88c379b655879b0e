// The file a recording goes to, written one whole line at a time and flushed as it goes, so a
// game cut off by a crash leaves a file that replays up to its last line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace kw58::host {

class ScriptWriter {
 public:
  // Creates the file new; throws std::runtime_error "PATH exists; give another name" when
  // anything has that name already, "cannot create PATH: reason" when it cannot be created.
  // Warnings about failed writes go to `warnings`.
  ScriptWriter(const std::string& path, std::ostream& warnings);
  // Writes to `fd`, a file opened for writing by the caller, and closes it at the end; `path`
  // names it in warnings.
  ScriptWriter(int fd, std::string path, std::ostream& warnings);
  ~ScriptWriter();
  ScriptWriter(const ScriptWriter&) = delete;
  ScriptWriter& operator=(const ScriptWriter&) = delete;

  // Writes `line` and a newline. When the write fails (a full disk) the file is cut back to its
  // last whole line, one warning is given and nothing more is written: the game goes on.
  void writeLine(std::string_view line);

  bool failed() const { return failed_; }
  const std::string& path() const { return path_; }
  // The file under another name from now on (it was renamed), for the warnings.
  void renamed(std::string path) { path_ = std::move(path); }
  int fd() const { return fd_; }

 private:
  std::string path_;
  std::ostream& warnings_;
  int fd_ = -1;
  std::uint64_t written_ = 0;  // bytes of whole lines in the file
  bool failed_ = false;
};

}  // namespace kw58::host
