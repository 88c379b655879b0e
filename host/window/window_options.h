// How the player asked for the window on the command line: its shape, size and language.
#pragma once

#include <optional>

#include "console/language.h"

namespace kw58::host {

struct WindowOptions {
  bool square = false;  // square pixels instead of 4:3
  int scale = 0;        // 1..4; 0 for the default size
  bool fullscreen = false;
  // --lang: the screens' language; without it the one window.conf remembers, else Japanese.
  std::optional<console::Language> language = std::nullopt;
};

}  // namespace kw58::host
