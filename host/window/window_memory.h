// What the window keeps between runs: its size, 4:3 or square, full screen and the language of
// the game's screens, in a small text file of the player's configuration directory. Only the
// window's own settings and the player's choice of language: the game itself starts as it
// always did.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/language.h"
#include "host/window/xdg_folders.h"

namespace kw58::host {

struct RememberedWindow {
  int width = 0;  // the client area of the window as last seen outside full screen
  int height = 0;
  bool square = false;
  bool fullscreen = false;
  // `lang en|ja`; a file written before the screens had a language has none: Japanese.
  console::Language language = console::Language::Japanese;

  friend bool operator==(const RememberedWindow&, const RememberedWindow&) = default;
};

std::string formatRememberedWindow(const RememberedWindow& window);

// The window the text describes, or why it is not one (one line).
struct ParsedWindowMemory {
  std::optional<RememberedWindow> window;
  std::string problem;
};
ParsedWindowMemory parseRememberedWindow(std::string_view text);

// $XDG_CONFIG_HOME/kw58/window.conf, or ~/.config/kw58/window.conf when that is unset, empty or
// not absolute (the XDG rule); empty when there is no home either.
std::string windowMemoryPath(const XdgEnvironment& environment);

// A missing file is no window, silently; one that cannot be read or is not a window gives one
// line on `warnings` and no window (it is written over at the end of the run).
std::optional<RememberedWindow> loadRememberedWindow(const std::string& path,
                                                     std::ostream& warnings);

// Writes the file whole or not at all (a new file renamed over the old one, so two kw58 ending
// together never leave half a file); a failure gives one line on `warnings`.
void saveRememberedWindow(const std::string& path, const RememberedWindow& window,
                          std::ostream& warnings);

}  // namespace kw58::host
