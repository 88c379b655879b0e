// The game's rules the page takes from the wasm instead of writing them again: the picture
// layout, the text cells in it, and the names of a saved picture and a saved recording (page_bridge.h says how to call
// them). Each answer stays valid until the next call of the same function.
#include <emscripten.h>

#include <string>

#include "host/common/page_json.h"
#include "host/common/picture_layout.h"
#include "host/common/screenshot_name.h"

namespace {

kw58::host::PixelShape shapeOf(int square) {
  return square != 0 ? kw58::host::PixelShape::Square : kw58::host::PixelShape::Tall;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kw58_picture_layout(int width, int height, int square) {
  static std::string answer;
  answer = kw58::host::pictureLayoutJson(kw58::host::layoutPicture(width, height, shapeOf(square)));
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kw58_cell_rect(int width, int height, int square, int row,
                                                int column) {
  static std::string answer;
  const kw58::host::PictureLayout layout =
      kw58::host::layoutPicture(width, height, shapeOf(square));
  answer = kw58::host::pixelRectJson(kw58::host::cellRect(layout, row, column));
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kw58_picture_name(int year, int month, int day, int hour,
                                                   int minute, int second, int number) {
  static std::string answer;
  answer = kw58::host::screenshotName(
      kw58::host::screenshotStamp(kw58::host::LocalTime{year, month, day, hour, minute, second}),
      number);
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kw58_record_name(int year, int month, int day, int hour,
                                                  int minute, int second) {
  static std::string answer;
  answer = kw58::host::recordingName(
      kw58::host::screenshotStamp(kw58::host::LocalTime{year, month, day, hour, minute, second}));
  return answer.c_str();
}

}  // extern "C"
