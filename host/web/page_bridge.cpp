/*
 * Carries calls from the C++ host to the page's JavaScript object and brings keys, times and texts
 * back. The EM_JS functions are the JavaScript side, and the functions in the page namespace wrap
 * them in C++ types, with bools crossing as 0 or 1 and strings as pointers. Most calls return at
 * once; the three waits suspend the game until the page's promise settles. A record text takes two
 * calls that share Module.kw58AskedText.
 */
#include "host/web/page_bridge.h"

#include <emscripten.h>

// Each call goes to the page's object Module.kw58Page (made in host/web/page/main.js).
// clang-format off
EM_JS(double, kw58_page_now, (), { return Module.kw58Page.now(); });
EM_JS(int, kw58_page_time_of_day, (), { return Module.kw58Page.timeOfDay(); });
// Packs two answers into one int: the low bits hold the UTF-8 length without the terminating zero,
// and 0x100, which must equal kTypedText, marks typed text. The token 'up' gives 2, the typed
// character '５' three bytes and so 0x103. The length must stay below 0x100 to keep the two apart,
// and capacity has to count the terminating zero.
EM_JS(int, kw58_page_take_key, (char* buffer, int capacity), {
  const entry = Module.kw58Page.takeKey();
  if (!entry) return 0;
  const text = typeof entry.text === 'string';
  const written = stringToUTF8(text ? entry.text : String(entry.token), buffer, capacity);
  return written | (text ? 0x100 : 0);
});
// The text is copied into a JavaScript object during the call, so the caller's string need not
// outlive it.
EM_JS(void, kw58_page_screen, (const char* json), {
  Module.kw58Page.screen(JSON.parse(UTF8ToString(json)));
});
// Here rgba reaches the page as an address in the module's memory, not as a copy of the pixels.
EM_JS(void, kw58_page_present, (const unsigned char* rgba, int top, int bottom, int cursorOn, int row, int column, int colour), {
  Module.kw58Page.present(rgba, top, bottom, cursorOn !== 0, row, column, colour);
});
EM_JS(void, kw58_page_line_entry, (int on, int row, int column), {
  Module.kw58Page.lineEntry(on !== 0, row, column);
});
EM_JS(void, kw58_page_screen_text, (const char* text), {
  Module.kw58Page.screenText(UTF8ToString(text));
});
EM_JS(void, kw58_page_beep, (), { Module.kw58Page.beep(); });
EM_JS(void, kw58_page_ended, (int status), { Module.kw58Page.ended(status); });
// The length goes along because a string_view need not end in a zero byte.
EM_JS(void, kw58_page_record_line, (const char* line, int length), {
  Module.kw58Page.recordLine(UTF8ToString(line, length));
});
EM_JS(void, kw58_page_money, (double money), { Module.kw58Page.money(money); });
EM_JS(void, kw58_page_entry_refused, (const char* why), {
  Module.kw58Page.entryRefused(UTF8ToString(why));
});
EM_JS(void, kw58_page_continued, (int ok, const char* reason), {
  Module.kw58Page.continued(ok !== 0, UTF8ToString(reason));
});
EM_JS(int, kw58_page_english_screens, (), { return Module.kw58Page.screens() === 'en' ? 1 : 0; });
// A text the page hands over: its length in UTF-8 (-1 for null), then its bytes.
EM_JS(int, kw58_page_ask_text, (int watch), {
  const text = watch ? Module.kw58Page.watchRecord() : Module.kw58Page.keptRecord();
  Module.kw58AskedText = typeof text === 'string' ? text : null;
  return Module.kw58AskedText === null ? -1 : lengthBytesUTF8(Module.kw58AskedText);
});
// Must follow a kw58_page_ask_text that did not return -1, since the slot then holds a string.
// Clearing it lets go of the page's text once it is copied.
EM_JS(void, kw58_page_take_text, (char* buffer, int capacity), {
  stringToUTF8(Module.kw58AskedText, buffer, capacity);
  Module.kw58AskedText = null;
});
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
void screenText(const std::string& text) {
  kw58_page_screen_text(text.c_str());
}
void beep() {
  kw58_page_beep();
}
void ended(int status) {
  kw58_page_ended(status);
}
void recordLine(std::string_view line) {
  kw58_page_record_line(line.data(), static_cast<int>(line.size()));
}
void money(double money) {
  kw58_page_money(money);
}
void entryRefused(const char* why) {
  kw58_page_entry_refused(why);
}
void continued(bool ok, const std::string& reason) {
  kw58_page_continued(ok ? 1 : 0, reason.c_str());
}

namespace {

// Asks for the length, makes room, then fetches the bytes. Neither call suspends the game, so no
// other page task can change the shared slot in between.
std::optional<std::string> askText(bool watch) {
  const int length = kw58_page_ask_text(watch ? 1 : 0);
  // An empty string has length 0 and comes back as an empty text, which stays distinct from
  // nothing.
  if (length < 0) return std::nullopt;
  // stringToUTF8 writes a terminating zero after the bytes.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  kw58_page_take_text(text.data(), length + 1);
  // For a text of 5 bytes the buffer has 6, the last for the zero; dropping it leaves size() at 5.
  text.pop_back();
  return text;
}

}  // namespace

console::Language screensLanguage() {
  return kw58_page_english_screens() != 0 ? console::Language::English
                                          : console::Language::Japanese;
}
std::optional<std::string> keptRecord() {
  return askText(false);
}
std::optional<std::string> watchRecord() {
  return askText(true);
}
// Nothing tells the caller whether a key or the timeout ended the wait; takeKey and now() do.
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
