#include "host/window/window_system.h"

namespace kw58::host {

const char* const kVisibleVideoDrivers = "windows";

void nameWindowClass(const char*) {}

}  // namespace kw58::host
