/*
 * Names no folders, which leaves them to the freedesktop rule, and reads the environment's bytes
 * unconverted.
 */
#include "host/platform/system_folders.h"

#include <cstdlib>

namespace kw58::host {

SystemFolders systemFolders() {
  return {};
}

std::string environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace kw58::host
