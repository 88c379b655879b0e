// What the Windows sides of the platform seams share: UTF-8 paths as wide ones, a handle as a
// C runtime file descriptor, and Windows' error codes as errno's.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kw58::host {

// `utf8` as Windows' wide path, with every '/' a '\'.
std::wstring widePath(std::string_view utf8);

// A wide text (a path from Windows) in UTF-8.
std::string utf8FromWide(std::wstring_view wide);

// errno for what GetLastError says.
int errnoFromWindows(DWORD error);

// A descriptor that owns `handle` (closed with it), opened binary; -1 with errno, and the
// handle closed, when the C runtime has none left. `flags` are _O_RDONLY or _O_WRONLY.
int descriptorOf(HANDLE handle, int flags);

// CreateFileW on `path` as the seams open files: shared for reading, writing and renaming
// (FILE_SHARE_DELETE, so that a record being written can be taken over by a rename), and a
// reparse point (a symlink or a junction) opened as itself, refused with ELOOP unless
// `followLinks`. A descriptor, or -1 with errno set.
int openWithWindows(const std::string& path, DWORD access, DWORD disposition, bool followLinks);

}  // namespace kw58::host
