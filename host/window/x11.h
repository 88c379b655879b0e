// What the window does through Xlib itself, where SDL does not reach: the error handlers that
// keep the program's end its own, and the UTF-8 title. Where kw58 is built without Xlib these
// do nothing.
//
// A harmless X error must not end the program. SDL sends wake-up messages to its own window
// over a second X connection; one sent just before the window is destroyed on the first
// connection can reach the server after the window is gone, and Xlib's default handler then
// prints the BadWindow and calls exit(1) as the program closes. Clipboard and drag-and-drop
// replies to a window that has gone meet the same case.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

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

// Writes `title` as the window's _NET_WM_NAME, in UTF-8 as that property is, for window managers
// to show. SDL converts a title to the C library's locale before it writes either X property, and
// in the "C" locale a player's desktop often runs kw58 in, a character outside ASCII does not
// convert: SDL then leaves _NET_WM_NAME at the old title.
void setUtf8Title(SDL_Window* window, const std::string& title);

}  // namespace kw58::host
