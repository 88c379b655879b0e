// What keeps a file the program keeps for the player safe on the disk through a crash, a full
// disk or a power cut: flushing a file and the folder that names it, moving a file to a name
// nobody has without replacing anything, and the names a folder holds. Plain calls on file
// descriptors; each returns false with errno set when it fails.
#pragma once

#include <string>
#include <vector>

namespace kw58::host {

// The file's bytes on the disk (fsync).
bool flushFileToDisk(int fd);
// The folder's names on the disk: a file created or renamed in it is found after a power cut.
bool flushFolderToDisk(int folder);
// The same for the folder at `path` (a folder just created, in its parent).
bool flushFolderToDisk(const std::string& path);

// Renames `from` to `to` inside the open folder `folder`, unless `to` is taken (errno EEXIST):
// never replaces a file, and never follows a symlink (the name itself moves).
bool moveWithoutReplacing(int folder, const std::string& from, const std::string& to);

// True when the folder holding `file` (its parent, or the current folder) is the folder
// `folder`, through whatever links either path takes.
bool isInFolder(const std::string& file, const std::string& folder);

// The names in the open folder `folder` (without "." and ".."), in no order; empty when it
// cannot be read.
std::vector<std::string> namesInFolder(int folder);

}  // namespace kw58::host
