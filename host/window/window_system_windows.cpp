/*
 * Gives SDL's Windows driver and leaves the window class unset.
 */
#include "host/window/window_system.h"

namespace kw58::host {

const char* const kVisibleVideoDrivers = "windows";
const bool kSdlTitleIsUtf8 = true;

void nameWindowClass(const char*) {}

}  // namespace kw58::host
