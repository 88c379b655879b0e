/*
 * Drops harmless X protocol errors, forwards the rest, and ends the process once the connection is
 * lost. Xlib passes its hooks no context, so both handlers read file-level state that the install
 * functions fill.
 */
#include "host/window/x_errors.h"

#ifdef KW58_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <unistd.h>

#include <utility>
#endif

namespace kw58::host {

#ifdef KW58_HAVE_X11

namespace {

XErrorHandler previousHandler = nullptr;
std::function<void()> displayLostWords;
constexpr int kDisplayLostStatus = 1;

int displayLost(Display*) {
  // _exit runs no atexit handlers or static destructors and flushes no stdio buffers, so the words
  // must finish their own output first.
  if (displayLostWords) displayLostWords();
  ::_exit(kDisplayLostStatus);
  return 0;  // not reached; Xlib's type wants it
}

int filterXError(Display* display, XErrorEvent* error) {
  if (isHarmlessXError(error->error_code, error->request_code)) return 0;
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

bool isHarmlessXError(int errorCode, int requestCode) {
  // Both must match: BadWindow from another request still goes to the previous handler.
  return errorCode == BadWindow && requestCode == X_SendEvent;
}

void installXErrorFilter() {
  // Called again (a second window run), the filter must not become its own previous handler.
  const XErrorHandler current = XSetErrorHandler(filterXError);
  if (current != filterXError) previousHandler = current;
}

void onDisplayLost(std::function<void()> lastWords) {
  displayLostWords = std::move(lastWords);
  XSetIOErrorHandler(displayLost);
}

#else

bool isHarmlessXError(int, int) {
  return false;
}

void installXErrorFilter() {}

void onDisplayLost(std::function<void()>) {}

#endif

}  // namespace kw58::host
