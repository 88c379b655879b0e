/*
 * Asks the shell for the known folders and the C runtime for environment variables, both as wide
 * text turned into UTF-8. A folder the shell can't give comes back empty.
 */
#include "host/platform/system_folders.h"

#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>
#include <string_view>

#include "host/platform/windows_files.h"

namespace kw58::host {

namespace {

std::string knownFolder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  std::string folder;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) {
    folder = utf8FromWide(path);
  }
  // Runs on failure too: the buffer is the caller's to free whatever the result, and freeing null
  // does nothing.
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

SystemFolders systemFolders() {
  return {knownFolder(FOLDERID_RoamingAppData), knownFolder(FOLDERID_LocalAppData),
          knownFolder(FOLDERID_Pictures)};
}

std::string environmentVariable(const char* name) {
  const std::wstring wideName = widePath(name);
  const wchar_t* value = _wgetenv(wideName.c_str());
  return value != nullptr ? utf8FromWide(value) : "";
}

}  // namespace kw58::host
