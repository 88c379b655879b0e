// What the game's own rules say, as JSON for a host that hands it to a page script: the asking
// screen's key table (the page's key strip and keyboard filter are made from it and from
// nothing else) and where the picture and its text cells go.
#pragma once

#include <string>

#include "console/key_table.h"
#include "host/common/picture_layout.h"

namespace kw58::host {

// {"screen":"board","phase":"","channel":"","screens":"ja","anyKey":false,"text":false,
//  "keys":[{"key":"up","word":""},...],"moreKeys":[...]}; a null table is the screen "none"
// with no keys. "screens" is `language`, the game's screens' ("ja" or "en"), and each key's word
// is the one those screens show. A watched recording's table adds "shows" after "channel": the
// game's screen shown meanwhile.
std::string keyTableJson(const console::KeyTable* keys,
                         console::Language language = console::Language::Japanese);

// {"x":..,"y":..,"width":..,"height":..,"columnScale":..,"rowScale":..,"interpolated":..}: the
// picture's place and the whole-number repeats of each pixel across (column) and down (row)
// before the final linear step, if `interpolated`.
std::string pictureLayoutJson(const PictureLayout& layout);

// {"x":..,"y":..,"width":..,"height":..}.
std::string pixelRectJson(const PixelRect& rect);

}  // namespace kw58::host
