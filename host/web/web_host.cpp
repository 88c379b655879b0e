#include "host/web/web_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "console/compose.h"
#include "console/key_tokens.h"
#include "host/common/changed_rows.h"
#include "host/common/delay_iteration.h"
#include "host/common/page_json.h"
#include "host/common/text_layer.h"
#include "host/common/typed_text.h"
#include "host/web/page_bridge.h"

namespace kw58::host {

namespace {

constexpr int kKeyBuffer = 16;
constexpr double kDelayIterationMs =
    std::chrono::duration<double, std::milli>(kDelayIteration).count();
constexpr std::size_t kPicturePixels =
    static_cast<std::size_t>(console::kScreenWidth) * console::kScreenHeight;

// 0xFFRRGGBB as a little-endian word is B, G, R, A in memory; the canvas wants R, G, B, A.
constexpr std::uint32_t canvasOrder(std::uint32_t xrgb) {
  return (xrgb & 0xFF00FF00u) | ((xrgb & 0xFFu) << 16) | ((xrgb >> 16) & 0xFFu);
}

}  // namespace

WebHost::WebHost() : picture_(kPicturePixels, 0xFF000000u), composed_(picture_), shown_(picture_) {}

void WebHost::open(const console::ScreenModel& screen) {
  opened_ = true;
  const double now = page::now();
  lastYield_ = now;
  present(screen, now, true);
}

void WebHost::close(console::GameEnd) {
  followLineEntry(false, console::ScreenModel{});
}

void WebHost::takeKeys(console::KeyQueue& keys) {
  char buffer[kKeyBuffer];
  while (keys.size() < console::KeyQueue::kCapacity) {
    const int taken = page::takeKey(buffer, kKeyBuffer);
    if (taken == 0) return;
    const int length = std::min(taken & ~page::kTypedText, kKeyBuffer);
    const std::string_view bytes(buffer, static_cast<std::size_t>(length));
    if ((taken & page::kTypedText) != 0) {
      for (console::KeyText& key : translateTextInput(bytes)) keys.push(std::move(key));
    } else if (std::optional<console::KeyText> key = console::keyForToken(bytes)) {
      keys.push(std::move(*key));
    } else {
      std::fprintf(stderr, "kw58: the page sent the unknown key \"%.*s\"; dropped\n",
                   static_cast<int>(bytes.size()), bytes.data());
    }
  }
}

void WebHost::present(const console::ScreenModel& screen, double now, bool force) {
  if (shownOnce_ && screen.revision == shownRevision_) return;
  if (!force && now - lastPresent_ < kFrameMs) return;
  console::composeXrgb(screen, composed_.data(), console::kScreenWidth);
  const ChangedRows rows =
      shownOnce_ ? changedRows(composed_, shown_) : ChangedRows{0, console::kScreenHeight - 1};
  // Only the rows that changed are put in the canvas's order and copied by the page; the
  // others of picture_ are as the page already has them.
  const auto begin = static_cast<std::size_t>(rows.first) * console::kScreenWidth;
  const auto end = static_cast<std::size_t>(rows.last + 1) * console::kScreenWidth;
  for (std::size_t i = begin; i < end; ++i) picture_[i] = canvasOrder(composed_[i]);
  shown_.swap(composed_);
  page::present(reinterpret_cast<const std::uint8_t*>(picture_.data()), rows.first, rows.last + 1,
                screen.textCursorVisible, screen.cursorRow, screen.cursorColumn,
                screen.textColour & 7);
  shownOnce_ = true;
  shownRevision_ = screen.revision;
  lastPresent_ = now;
}

void WebHost::followLineEntry(bool on, const console::ScreenModel& screen) {
  if (on == lineEntry_) return;
  lineEntry_ = on;
  page::lineEntry(on, screen.cursorRow, std::clamp(screen.cursorColumn, 1, console::kTextColumns));
}

void WebHost::keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                           console::KeyQueue& keys) {
  takeKeys(keys);
  followLineEntry(request.lineEntry, screen);
  const bool waiting = idle_.observe(request, keys.empty());
  const double now = page::now();
  if (!waiting) {
    if (now - lastYield_ < kBusyYieldMs) return;
    present(screen, now, false);
    page::yieldToBrowser();
  } else {
    // The game sits waiting for a key: everything it drew goes up with its text, then the page
    // sleeps until a key comes (the cursor blinks on the page's own timer meanwhile).
    present(screen, now, true);
    if (!textSent_ || screen.revision != textRevision_) {
      page::screenText(textLayer(screen));
      textSent_ = true;
      textRevision_ = screen.revision;
    }
    page::waitForInput(kIdleWaitMs);
  }
  lastYield_ = page::now();
  takeKeys(keys);
}

void WebHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                    console::KeyQueue& keys) {
  const double start = page::now();
  const double length =
      static_cast<double>(std::max<std::int64_t>(iterations, 1)) * kDelayIterationMs;
  // Time a delay lost to the browser (the page held up, the machine busy) is made up by the
  // delays straight after it, up to half of each, so a race keeps its pace; a delay after a
  // pause of its own starts afresh.
  if (start - lastDelayEnd_ > kFrameMs) lateBy_ = 0.0;
  const double madeUp = std::min(lateBy_, length * kMakeUpShare);
  lateBy_ -= madeUp;
  const double deadline = start + length - madeUp;
  // A delay of a frame or more shows what was drawn before it; a run of short ones shows it
  // once a frame. Either way the picture goes up before the wait, inside the delay's time.
  present(screen, start, length >= kFrameMs);
  page::waitUntil(start, length, deadline, start - lastYield_ >= kBusyYieldMs);
  const double end = page::now();
  lateBy_ += std::max(0.0, end - deadline);
  lastDelayEnd_ = end;
  lastYield_ = end;
  takeKeys(keys);
}

// Like a delay of its own, apart from the race's pace: nothing made up, nothing owed. Keys
// typed meanwhile wait in the page's queue for the game's next request.
void WebHost::holdPicture(const console::ScreenModel& screen, console::KeyQueue&,
                          console::HoldTime length) {
  const double start = page::now();
  const auto lengthMs = static_cast<double>(length.count());
  present(screen, start, true);
  page::waitUntil(start, lengthMs, start + lengthMs, false);
}

void WebHost::keysChanged(const console::KeyTable* keys) {
  page::screen(keyTableJson(keys, language_));
}

void WebHost::told(const console::GameFact& fact) {
  if (const auto* language = fact.as<console::ScreensLanguage>()) {
    language_ = language->language;
  } else if (const auto* keys = fact.as<console::KeysAsked>()) {
    keysChanged(keys->keys);
  } else if (const auto* money = fact.as<console::MoneyHeld>()) {
    // The page writes the money to the kept game's storage: only a change goes there.
    if (money->money == money_) return;
    money_ = money->money;
    page::money(money_);
  } else if (const auto* refused = fact.as<console::EntryRefused>()) {
    entryRefused(refused->why);
  }
}

void WebHost::entryRefused(console::EntryRefusal why) {
  switch (why) {
    case console::EntryRefusal::NotANumber:
      page::entryRefused("not-a-number");
      return;
    case console::EntryRefusal::TooLarge:
      page::entryRefused("too-large");
      return;
    case console::EntryRefusal::BelowZero:
      page::entryRefused("below-zero");
      return;
    case console::EntryRefusal::MoreThanMoney:
      page::entryRefused("more-than-money");
      return;
  }
}

void WebHost::showLast(const console::ScreenModel& screen) {
  if (opened_) present(screen, page::now(), true);
}

console::TimeOfDay WebHost::timeOfDay() {
  const int packed = page::timeOfDay();
  return console::TimeOfDay{packed / 1000000, packed / 10000 % 100, packed / 100 % 100,
                            packed % 100};
}

void WebHost::beep() {
  page::beep();
}

}  // namespace kw58::host
