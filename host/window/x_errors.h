// Keeps a harmless X error from ending the program. SDL sends wake-up messages to its own window
// over a second X connection; one sent just before the window is destroyed on the first
// connection can reach the server after the window is gone, and Xlib's default handler then
// prints the BadWindow and calls exit(1) as the program closes. Clipboard and drag-and-drop
// replies to a window that has gone meet the same case.
#pragma once

#include <functional>

namespace kw58::host {

// Whether an X error with this error code and major request opcode is one to drop: BadWindow
// on X_SendEvent, an event for a window that nobody is left to receive.
bool isHarmlessXError(int errorCode, int requestCode);

// Installs the handler that drops harmless errors and hands every other one to the handler
// that was installed before. Call before SDL_Init. Does nothing where kw58 is built without
// Xlib.
void installXErrorFilter();

// Xlib's handler for a lost connection (the X server ended or the network went) calls
// `lastWords` and then ends the process with status 1: that handler must not return, and no X
// call can be made any more, so nothing unwinds back through SDL. An empty function puts the
// plain exit back. Does nothing where kw58 is built without Xlib.
void onDisplayLost(std::function<void()> lastWords);

}  // namespace kw58::host
