/*
 * Hands SDL the window's class through environment variables.
 */
#include "host/window/window_system.h"

#include <cstdlib>

namespace kw58::host {

const char* const kVisibleVideoDrivers = "x11,wayland,KMSDRM";
const bool kSdlTitleIsUtf8 = false;

void nameWindowClass(const char* desktopId) {
  // Overwrite is 0, so an existing value, even an empty one, stays.
  setenv("SDL_VIDEO_X11_WMCLASS", desktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId, 0);
}

}  // namespace kw58::host
