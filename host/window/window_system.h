// What the window asks of the system it runs on before SDL starts: the video drivers that show
// a window, and the name the desktop groups the window under.
#pragma once

namespace kw58::host {

// Only drivers that show a window: without a display SDL would fall back to its offscreen
// driver and the game would play unseen instead of saying that no window can be opened.
extern const char* const kVisibleVideoDrivers;

// The desktop's name for the window (its X11 class and Wayland app ID on Linux, where SDL 2.26
// takes them from the environment only, when it starts; a class the player set there still
// wins). Windows groups windows by program and needs none.
void nameWindowClass(const char* desktopId);

// Whether SDL shows a UTF-8 title whole. On Windows it does (it hands Windows UTF-16); under X11
// in the C locale its title goes stale, so it gets an ASCII form and x11.h sets the UTF-8 one.
extern const bool kSdlTitleIsUtf8;

}  // namespace kw58::host
