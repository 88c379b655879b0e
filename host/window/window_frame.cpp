/*
 * Finds the size of the window's frame, polling for it if it is not there at once.
 * awaitWindowFrame asks frameNow first and waits only if windowManagerRuns finds a manager that
 * could still add a frame. Without X11 support compiled in, it gives the first answer as it is.
 */
#include "host/window/window_frame.h"

#include <SDL_syswm.h>

#ifdef KW58_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace kw58::host {

namespace {

constexpr Uint32 kFramePollMilliseconds = 5;

std::optional<FrameExtents> frameNow(SDL_Window* window) {
  FrameExtents frame;
  // SDL takes the borders in the order top, left, bottom, right, unlike the fields of
  // FrameExtents.
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
    return std::nullopt;
  }
  if (frame == FrameExtents{}) return std::nullopt;  // not framed yet, or never
  return frame;
}

bool windowManagerRuns(SDL_Window* window) {
#ifdef KW58_HAVE_X11
  SDL_SysWMinfo info;
  // SDL checks this version before filling in the rest, so it must be set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  Display* display = info.info.x11.display;
  // True asks for an existing atom without creating one; None means that nothing on this X server
  // has used the name.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &items, &left, &data);
  // Xlib allocates the data, so it is freed before the result is judged, whatever that result is.
  if (data != nullptr) XFree(data);
  return status == Success && type == XA_WINDOW && items == 1;
#else
  (void)window;
  return false;
#endif
}

}  // namespace

std::optional<FrameExtents> awaitWindowFrame(SDL_Window* window) {
  std::optional<FrameExtents> frame = frameNow(window);
  if (frame || !windowManagerRuns(window)) return frame;
  // Bounds the wait for a window that stays without borders under a running manager.
  const Uint64 deadline = SDL_GetTicks64() + kFrameWait.count();
  while (!frame && SDL_GetTicks64() < deadline) {
    SDL_Delay(kFramePollMilliseconds);
    SDL_PumpEvents();  // SDL reads the frame from the manager's property change
    frame = frameNow(window);
  }
  return frame;
}

}  // namespace kw58::host
