#include "host/web/page_bridge.h"

#include <emscripten.h>

// Each call goes to the page's object Module.kw58Page (host/web/page/kw58.js).
// clang-format off
EM_JS(double, kw58_page_now, (), { return performance.now(); });
EM_JS(int, kw58_page_time_of_day, (), { return Module.kw58Page.timeOfDay(); });
EM_JS(int, kw58_page_take_key, (char* buffer, int capacity), {
  const entry = Module.kw58Page.takeKey();
  if (!entry) return 0;
  const text = typeof entry.text === 'string';
  const written = stringToUTF8(text ? entry.text : String(entry.token), buffer, capacity);
  return written | (text ? 0x100 : 0);
});
EM_JS(void, kw58_page_screen, (const char* json), {
  Module.kw58Page.screen(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, kw58_page_present, (const unsigned char* rgba, int top, int bottom, int cursorOn, int row, int column, int colour), {
  Module.kw58Page.present(rgba, top, bottom, cursorOn !== 0, row, column, colour);
});
EM_JS(void, kw58_page_line_entry, (int on, int row, int column), {
  Module.kw58Page.lineEntry(on !== 0, row, column);
});
EM_JS(void, kw58_page_beep, (), { Module.kw58Page.beep(); });
EM_JS(void, kw58_page_ended, (int status), { Module.kw58Page.ended(status); });
EM_ASYNC_JS(void, kw58_page_wait_for_input, (double timeoutMs), {
  await Module.kw58Page.waitForInput(timeoutMs);
});
EM_ASYNC_JS(void, kw58_page_wait_until, (double start, double length, double deadline, int yieldFirst), {
  await Module.kw58Page.waitUntil(start, length, deadline, yieldFirst !== 0);
});
EM_ASYNC_JS(void, kw58_page_yield, (), { await Module.kw58Page.yieldToBrowser(); });
// clang-format on

namespace kw58::host::page {

double now() {
  return kw58_page_now();
}
int timeOfDay() {
  return kw58_page_time_of_day();
}
int takeKey(char* buffer, int capacity) {
  return kw58_page_take_key(buffer, capacity);
}
void screen(const std::string& json) {
  kw58_page_screen(json.c_str());
}
void present(const std::uint8_t* rgba, int top, int bottom, bool cursorOn, int row, int column,
             int colour) {
  kw58_page_present(rgba, top, bottom, cursorOn ? 1 : 0, row, column, colour);
}
void lineEntry(bool on, int row, int column) {
  kw58_page_line_entry(on ? 1 : 0, row, column);
}
void beep() {
  kw58_page_beep();
}
void ended(int status) {
  kw58_page_ended(status);
}
void waitForInput(double timeoutMs) {
  kw58_page_wait_for_input(timeoutMs);
}
void waitUntil(double start, double length, double deadline, bool yieldFirst) {
  kw58_page_wait_until(start, length, deadline, yieldFirst ? 1 : 0);
}
void yieldToBrowser() {
  kw58_page_yield();
}

}  // namespace kw58::host::page
