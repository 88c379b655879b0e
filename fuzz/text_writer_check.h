// Random sequences of the text operations on a console over the headless host: after every
// operation the cursor, the scroll window and every cell must be ones the screen can hold and
// match a plain model of the writing rules, a call outside the limits must be refused without
// touching anything, and the graphics and the palette must be left alone.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/entry_parser.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/text_model.h"
#include "host/script/headless_host.h"

namespace kw58::fuzz {

namespace writer_check {

using console::CellKind;
using console::LineEnd;
using console::ScreenModel;

inline constexpr int kMaxOperations = 400;
inline constexpr std::size_t kMaxTextBytes = 120;
inline constexpr std::size_t kMaxTypedKeys = 40;

inline bool isLead(int byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// All zero, compared without a per-byte loop (the coverage instrumentation makes one slow).
KW58_FUZZ_NO_COVERAGE inline bool allZero(const std::uint8_t* bytes, std::size_t size) {
  return size == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, size - 1) == 0);
}

// Everything a text operation may change, to tell a refused call changed nothing.
struct TextState {
  decltype(ScreenModel::cells) cells;
  int row, column, top, bottom, colour, pending;
};

KW58_FUZZ_NO_COVERAGE inline TextState textState(const ScreenModel& s) {
  return {s.cells,        s.cursorRow,  s.cursorColumn, s.scrollTop,
          s.scrollBottom, s.textColour, s.pendingLead};
}

// A cell is three bytes with no padding, so the layers compare as memory.
KW58_FUZZ_NO_COVERAGE inline bool operator==(const TextState& a, const TextState& b) {
  return a.row == b.row && a.column == b.column && a.top == b.top && a.bottom == b.bottom &&
         a.colour == b.colour && a.pending == b.pending &&
         std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0;
}
static_assert(sizeof(console::TextCell) == 3);

inline std::string position(const ScreenModel& s) {
  return "cursor (" + std::to_string(s.cursorRow) + ", " + std::to_string(s.cursorColumn) +
         "), window " + std::to_string(s.scrollTop) + ".." + std::to_string(s.scrollBottom);
}

// The invariants of the text layer; empty when they hold.
KW58_FUZZ_NO_COVERAGE inline std::string checkScreen(
    const ScreenModel& s, const std::array<console::PaletteValue, 16>& palette) {
  if (s.scrollTop < 1 || s.scrollTop > s.scrollBottom || s.scrollBottom > console::kTextRows) {
    return "scroll window outside the screen: " + position(s);
  }
  const bool rowOk = (s.cursorRow >= s.scrollTop && s.cursorRow <= s.scrollBottom) ||
                     s.cursorRow == console::kTextRows;
  if (!rowOk) return "cursor row outside the window and row 25: " + position(s);
  if (s.cursorColumn < 1 || s.cursorColumn > console::kTextColumns + 1) {
    return "cursor column outside 1..81: " + position(s);
  }
  if (s.textColour > 7) return "text colour " + std::to_string(s.textColour);
  if (s.pendingLead != -1 && !isLead(s.pendingLead)) {
    return "pending lead byte " + std::to_string(s.pendingLead);
  }
  if (s.palette != palette) return "the palette changed";
  // The cells lie just after the pixels: a write before the first cell would land here.
  constexpr std::size_t kTail = console::kScreenWidth * console::kCellHeight;
  if (!allZero(s.pixels.data() + s.pixels.size() - kTail, kTail)) {
    return "graphics pixels changed";
  }
  for (int row = 1; row <= console::kTextRows; ++row) {
    for (int column = 1; column <= console::kTextColumns; ++column) {
      const console::TextCell& cell =
          s.cells[static_cast<std::size_t>((row - 1) * console::kTextColumns + column - 1)];
      const char* problem = nullptr;
      if (cell.colour > 7) problem = "has a colour outside 0..7";
      switch (cell.kind) {
        case CellKind::Single:
          if (isLead(cell.byte)) problem = "holds a lead byte alone";
          break;
        case CellKind::Lead:
          if (column == console::kTextColumns) problem = "starts a double-width character";
          if (!isLead(cell.byte)) problem = "is a lead half without a lead byte";
          break;
        case CellKind::Trail:
          if (column == 1) problem = "ends a double-width character";
          break;
        default:
          problem = "has no kind";
      }
      if (problem != nullptr) {
        return "cell (" + std::to_string(row) + ", " + std::to_string(column) + ") " + problem;
      }
    }
  }
  return {};
}

// A key for line entry: mostly keys that edit, sometimes any byte or a double-width pair.
inline console::KeyText entryKey(FuzzInput& input) {
  static const char* const kKeys[] = {"0", "1",  "5",        "9",        ".",       "-",
                                      "+", "E",  "e",        "&",        "H",       " ",
                                      "a", "\b", "\x82\x50", "\x81\x40", "\x81\x43"};
  const std::uint8_t choice = input.byte();
  if (choice < 200) return kKeys[choice % std::size(kKeys)];
  if (choice < 220)
    return choice % 2 == 0 ? console::KeyText(console::keys::kLeft)
                           : console::KeyText(console::keys::kRight);
  if (choice < 240) return std::string(1, static_cast<char>(input.byte()));
  return std::string{static_cast<char>(input.byte()), static_cast<char>(input.byte())};
}

// The entry line as a player edits it: characters go in at the insertion point while the line
// stays within 255 bytes, Backspace takes out the character before it, the cursor keys move it
// by whole characters, Enter reads the line, Ctrl-C breaks off. Keys typed ahead wait for later
// entries, so the model keeps its own copy of them.
class EntryModel {
 public:
  struct Outcome {
    bool breaks = false;  // Ctrl-C ended the program
    float value = 0.0f;
  };

  void type(const console::KeyText& key) { keys_.push_back(key); }

  // What the next inputNumber should return, taking its keys from the ones typed so far.
  // Every entry here ends with "\r0\r", so a number always comes.
  Outcome next() {
    for (;;) {
      const console::KeyText key = keys_.front();
      keys_.pop_front();
      const auto first = static_cast<std::uint8_t>(key[0]);
      if (key.size() == 1) {
        if (key[0] == '\r') {
          const console::ParsedEntry parsed = console::parseEntry(joined());
          characters_.clear();
          cursor_ = 0;
          if (parsed.outcome == console::ParsedEntry::Outcome::Number) return {false, parsed.value};
        } else if (key[0] == '\b') {
          if (cursor_ > 0) characters_.erase(characters_.begin() + static_cast<long>(--cursor_));
        } else if (key[0] == '\x03') {
          return {true, 0.0f};
        } else if ((first >= 0x20 && first <= 0x7E) || (first >= 0xA1 && first <= 0xDF)) {
          insert(key);
        }
      } else if (key[0] == '\0') {
        if (key[1] == 'K' && cursor_ > 0) --cursor_;
        if (key[1] == 'M' && cursor_ < characters_.size()) ++cursor_;
      } else if (isLead(first)) {
        insert(key);
      }
    }
  }

 private:
  std::string joined() const {
    std::string line;
    for (const std::string& c : characters_) line += c;
    return line;
  }
  void insert(const console::KeyText& key) {
    if (joined().size() + key.size() > console::kEntryLineLimit) return;
    characters_.insert(characters_.begin() + static_cast<long>(cursor_++), key);
  }

  std::deque<console::KeyText> keys_;
  std::vector<std::string> characters_;
  std::size_t cursor_ = 0;
};

enum Operation {
  kLocate,
  kPrintText,
  kScrollWindow,
  kResetScrollWindow,
  kPrintSpaces,
  kPrintNumber,
  kPrintUsing,
  kClearScreen,
  kTextColour,
  kInputNumber,
  kOperationCount
};

}  // namespace writer_check

// Empty when the sequence the input spells keeps the text layer sound.
inline std::string checkTextWriter(std::string_view data) {
  namespace wc = writer_check;
  using console::ConsoleFault;
  using console::LineEnd;
  host::HeadlessHost host;
  host.setEndWhenIdle(true);
  console::Console console(host);
  console.initScreen();
  const console::ScreenModel& s = console.screen();
  const auto palette = s.palette;
  FuzzInput input(data);
  TextModel model;
  wc::EntryModel entry;

  for (int step = 0; step < wc::kMaxOperations && !input.empty(); ++step) {
    const int operation = input.byte() % wc::kOperationCount;
    const std::string from = wc::position(s);
    const auto where = [&] {
      return "step " + std::to_string(step) + " (operation " + std::to_string(operation) +
             ", from " + from + "): ";
    };
    // A call outside the limits must throw and leave everything as it was.
    const auto refused = [&](bool expectFault, auto&& call) -> std::string {
      const wc::TextState before = wc::textState(s);
      bool faulted = false;
      try {
        call();
      } catch (const ConsoleFault&) {
        faulted = true;
      }
      if (faulted != expectFault) return faulted ? "refused a call within limits" : "accepted";
      if (faulted && wc::textState(s) != before) return "a refused call changed the screen";
      return {};
    };
    std::string problem;
    switch (operation) {
      case wc::kLocate: {
        const int row = input.inRange(-2, 28);
        const int column = input.inRange(-2, 83);
        const bool rowOk = (row >= s.scrollTop && row <= s.scrollBottom) || row == 25;
        const bool ok = rowOk && column >= 1 && column <= 80;
        problem = refused(!ok, [&] { console.locate(row, column); });
        if (ok) model.locate(row, column);
        break;
      }
      case wc::kPrintText: {
        const std::string text = input.bytes(wc::kMaxTextBytes);
        const bool end = input.flag();
        console.printText(text, end ? LineEnd::Yes : LineEnd::No);
        model.print(text, end);
        break;
      }
      case wc::kScrollWindow: {
        const int top = input.inRange(-1, 27);
        const int bottom = input.inRange(-1, 27);
        const bool ok = top >= 1 && top <= bottom && bottom <= 25;
        problem = refused(!ok, [&] { console.setScrollWindow(top, bottom); });
        if (ok) model.setWindow(top, bottom);
        break;
      }
      case wc::kResetScrollWindow:
        console.setScrollWindow();
        model.setWindow(1, 25);
        break;
      case wc::kPrintSpaces: {
        const std::int32_t n = input.flag() ? input.signedWord() : input.inRange(-5, 200);
        console.printSpaces(n);
        model.spaces(n);
        break;
      }
      case wc::kPrintNumber: {
        const float value = input.floatBits();
        const bool end = input.flag();
        console.printNumber(value, end ? LineEnd::Yes : LineEnd::No);
        model.print(console::formatNumber(value) + ' ', end);
        break;
      }
      case wc::kPrintUsing: {
        const std::string_view format = "\x8f\x8a\x8e\x9d\x8b\xe0 = ########";  // 所持金 = ########
        const float value = input.floatBits();
        const bool end = input.flag();
        console.printUsing(format, value, end ? LineEnd::Yes : LineEnd::No);
        model.print(console::formatUsing(format, value), end);
        break;
      }
      case wc::kClearScreen:
        console.clearScreen();
        model.clear();
        break;
      case wc::kTextColour: {
        const int colour = input.inRange(-1, 8);
        problem = refused(colour < 0 || colour > 7, [&] { console.setTextColor(colour); });
        if (colour >= 0 && colour <= 7) model.setColour(colour);
        break;
      }
      case wc::kInputNumber: {
        const std::size_t count = input.byte() % (wc::kMaxTypedKeys + 1);
        std::vector<console::KeyText> keys;
        for (std::size_t i = 0; i < count && !input.empty(); ++i)
          keys.push_back(wc::entryKey(input));
        // Enter, and a plain 0 in case the entry is refused and asked for again.
        for (const char* key : {"\r", "0", "\r"}) keys.emplace_back(key);
        for (const console::KeyText& key : keys) {
          host.typeKey(key);
          entry.type(key);
        }
        const wc::EntryModel::Outcome expected = entry.next();
        try {
          const float value = console.inputNumber(input.bytes(30));
          if (expected.breaks) {
            problem = "Ctrl-C did not end the program";
          } else if (floatToBits(value) != floatToBits(expected.value)) {
            problem = "inputNumber returned " + describeFloat(value) + ", the typed line reads " +
                      describeFloat(expected.value);
          }
        } catch (const console::ProgramExit& exit) {
          problem = !expected.breaks || exit.status != 0 ? "the program ended during entry"
                                                         : wc::checkScreen(s, palette);
          // After a break the console is closed: the run is over.
          return problem.empty() ? problem : where() + problem;
        }
        if (s.textCursorVisible) problem = "the text cursor stayed visible after entry";
        // Line entry edits in place by rules of its own; the model carries on from its result.
        model.copyFrom(s);
        break;
      }
      default:
        break;
    }
    if (problem.empty()) problem = wc::checkScreen(s, palette);
    if (problem.empty()) problem = model.compare(s);
    if (!problem.empty()) return where() + problem;
  }
  if (!wc::allZero(s.pixels.data(), s.pixels.size())) {
    return "text operations changed the graphics";
  }
  return {};
}

}  // namespace kw58::fuzz
