// What keeps a file the program keeps for the player safe on the disk through a crash, a full
// disk or a power cut, and where a file is. A POSIX side (fsync, device and inode) and a Windows
// side (FlushFileBuffers, volume and file index); the operations on the kept game's folder are
// KeptFolder's.
#pragma once

#include <string>

namespace kw58::host {

// The file's bytes on the disk; false with errno set when it fails.
bool flushFileToDisk(int fd);

// True when the folder holding `file` (its parent, or the current folder) is the folder
// `folder`, through whatever links either path takes. Both paths UTF-8.
bool isInFolder(const std::string& file, const std::string& folder);

}  // namespace kw58::host
