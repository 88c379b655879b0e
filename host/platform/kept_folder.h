// The folder the kept game lives in, opened once and locked for the program's life: the files
// in it by name, each opened without following a link, so that nobody's link can make the game
// write or read elsewhere. A POSIX side (a directory descriptor, flock) and a Windows side
// (CreateFileW on the folder's wide path, LockFileEx). Messages name the folder quoted, in the
// system's own form.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kw58::host {

// Why no game can be kept this run; what() is one line without the program name.
class KeptGameUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeptFolder {
 public:
  // Creates what is missing of `folder` (private to the player), refuses one that is a link,
  // not a folder or not the player's own, and takes the lock `lockName` in it; throws
  // KeptGameUnavailable.
  KeptFolder(const std::string& folder, const char* lockName);
  ~KeptFolder();
  KeptFolder(const KeptFolder&) = delete;
  KeptFolder& operator=(const KeptFolder&) = delete;

  // `name` in the folder for reading: a descriptor, or -1 with errno (ENOENT: there is none,
  // ELOOP: it is a link).
  int openForReading(const char* name) const;
  // `name` created new for writing, private to the player: a descriptor, or -1 with errno.
  int createNew(const char* name) const;
  // `from` renamed to `to`, which it replaces; false with errno.
  bool rename(const char* from, const char* to) const;
  // `name` removed, if it is there.
  void remove(const char* name) const;
  // Whether anything has `name` (a link, whatever it points to, too).
  bool holds(const char* name) const;
  // `from` renamed to `to` unless `to` is taken (errno EEXIST): never replaces a file, and never
  // follows a link (the name itself moves); false with errno.
  bool moveWithoutReplacing(const std::string& from, const std::string& to) const;
  // The names in the folder (without "." and ".."), in no order; empty when it cannot be read.
  std::vector<std::string> names() const;
  // The folder's names on the disk: a file created or renamed in it is found after a power cut.
  void flush() const;

 private:
  std::string folder_;
  std::intptr_t handle_ = -1;  // the folder's descriptor (POSIX)
  std::intptr_t lock_ = -1;    // the lock's descriptor or handle
};

}  // namespace kw58::host
