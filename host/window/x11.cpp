/*
 * Puts handlers of its own behind Xlib's two process-wide error hooks and writes window titles
 * straight to the X server. The hooks are plain function pointers without a context argument, so
 * the previous handler and the last words live in file-level variables. Without KW58_HAVE_X11 the
 * same functions are stubs, and callers need no conditionals.
 */
#include "host/window/x11.h"

#ifdef KW58_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <unistd.h>

#include <utility>

#include "host/common/exit_status.h"
#endif

namespace kw58::host {

#ifdef KW58_HAVE_X11

namespace {

XErrorHandler previousHandler = nullptr;
std::function<void()> displayLostWords;

int displayLost(Display*) {
  if (displayLostWords) displayLostWords();
  ::_exit(exitStatus(ExitStatus::NoWindow));
  return 0;  // not reached; Xlib's type wants it
}

int filterXError(Display* display, XErrorEvent* error) {
  if (isHarmlessXError(error->error_code, error->request_code)) return 0;
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

bool isHarmlessXError(int errorCode, int requestCode) {
  return errorCode == BadWindow && requestCode == X_SendEvent;
}

void installXErrorFilter() {
  // Called again (a second window run), the filter must not become its own previous handler.
  const XErrorHandler current = XSetErrorHandler(filterXError);
  if (current != filterXError) previousHandler = current;
}

void onDisplayLost(std::function<void()> lastWords) {
  // Stored before the hook is set, so displayLost finds these words from its first call.
  displayLostWords = std::move(lastWords);
  XSetIOErrorHandler(displayLost);
}

void setUtf8Title(SDL_Window* window, const std::string& title) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  // Format 8 makes the length a count of bytes, as size() gives: "kw58 — paused" is 13 characters
  // but 15 bytes.
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  // Xlib buffers requests; without the flush the new title could wait for later traffic.
  XFlush(display);
}

#else

bool isHarmlessXError(int, int) {
  return false;
}

void installXErrorFilter() {}

void onDisplayLost(std::function<void()>) {}

void setUtf8Title(SDL_Window*, const std::string&) {}

#endif

}  // namespace kw58::host
