// Files opened at the system's boundary. Paths are UTF-8 throughout the program; each side
// hands them to its system as that system takes them (the Windows side as wide paths). Every
// file is binary (no newline turned into CRLF, no end at Ctrl+Z) and none is inherited by a
// program started from this one. Each returns a file descriptor for read, write, fstat and
// close, or -1 with errno set.
#pragma once

#include <string>

namespace kw58::host {

// Who may read a file the program creates: anyone (a picture, a recording) or the player alone
// (the kept game). On Windows the folder's own permissions decide.
enum class FileAccess { Everyone, Player };

// Creates `path`, which must not exist yet, for writing: whatever has the name already (a
// file, a symlink, even a dangling one) stays as it is and errno is EEXIST.
int createNewFile(const std::string& path, FileAccess access = FileAccess::Everyone);

// Creates or empties `path` for writing, but never through a symlink (errno ELOOP).
int replaceFile(const std::string& path);

// Opens `path` for reading. A FIFO waits for a writer unless `waitForWriter` is false.
int openForReading(const std::string& path, bool waitForWriter);

// The device that takes and drops whatever is written to it.
int openNullDevice();

// Removes `path` (a symlink itself, never what it names); false with errno set.
bool removeFile(const std::string& path);

}  // namespace kw58::host
