// What every framed screen (title, roster, odds board, race) draws first.
#pragma once

#include "console/colours.h"
#include "console/console.h"

namespace kw58::frame {

// Palette entry 15 fills every framed screen, so the colour settings recolour all of them at once
// through that one entry.
inline constexpr int kBackgroundColour = console::kLightGrey;

// A yellow outline round the whole picture and the background inside it.
void drawScreenFrame(console::Console& console);

}  // namespace kw58::frame
