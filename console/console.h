// The Console: the one object through which the game reaches the screen, the keyboard, the
// clock and the random generator. It owns every rule of the screen model; its Host only shows
// the model and feeds it keys and time.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/captured_block.h"
#include "console/host.h"
#include "console/key_queue.h"
#include "console/language.h"
#include "console/screen_model.h"

namespace kw58::console {

// A call outside the console's limits: a programming error of the caller. The program stops
// with this message (which names the operation and the bad value) and a non-zero status.
class ConsoleFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A graphics coordinate. The game passes whole numbers or single-precision values; the latter
// are rounded to the nearest whole number, halves to the even neighbour.
class Coord {
 public:
  constexpr Coord(int value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  Coord(float value) : value_(round(value)) {}   // NOLINT(google-explicit-constructor)
  Coord(double value) : value_(round(static_cast<float>(value))) {}  // NOLINT
  constexpr int value() const { return value_; }

  // Values too far outside the screen to matter become kOutOfRange, which every range check
  // rejects.
  static constexpr int kOutOfRange = std::numeric_limits<int>::min();

 private:
  // No coordinate this far out can be on the screen.
  static constexpr float kRoundingLimit = 4194304.0f;  // 2^22
  // Between 2^23 and 2^24 floats are exactly the whole numbers, so moving the value there and
  // back rounds it in the default round-to-nearest-even mode, halves to the even neighbour,
  // without the library call std::nearbyint costs on the hot plot path.
  static constexpr float kWholeShift = 8388608.0f;  // 2^23
  static int round(float v) {
    if (!(std::fabs(v) < kRoundingLimit)) return kOutOfRange;
    const float whole =
        v >= 0.0f ? (v + kWholeShift) - kWholeShift : (v - kWholeShift) + kWholeShift;
    return static_cast<int>(whole);
  }
  int value_;
};

enum class LineEnd : bool { No = false, Yes = true };

// What the console has done, for `--stats` and for tests.
struct ConsoleStats {
  std::uint64_t polls = 0;            // pollKey calls
  std::uint64_t keys = 0;             // keys handed to the game (pollKey and line entry)
  std::uint64_t delays = 0;           // busyDelay calls with at least one iteration
  std::uint64_t delayIterations = 0;  // their iterations added up
  std::uint64_t randomDraws = 0;      // randomUnit calls
};

inline constexpr std::uint32_t kInitialSeed = 0x050000;
inline constexpr std::size_t kEntryLineLimit = 255;

// The two number forms (pure: they write nothing).
std::string formatNumber(float value);
std::string formatUsing(std::string_view format, float value);
// A field of "#" marks ("########") holds a figure in as many cells. A figure too wide for it
// takes the overflow mark "%" and up to kFieldSpill digits more; wider still, the mark, a sign
// slot and the field's digits less one times a power of ten, whose exponent ("E+38": a float's
// has two digits at most) takes kExponentCells.
inline constexpr char kFieldMark = '#';
inline constexpr std::size_t kFieldSpill = 4;
inline constexpr std::size_t kExponentCells = 4;

// The most cells formatUsing(format, v) takes for any v, for a format with one field: its
// literal text (one cell a byte in Shift-JIS, which has no "#" for a second byte) and the
// field's widest form. Folded to a constant where the format is one.
constexpr std::size_t widestUsing(std::string_view format) {
  const std::size_t first = format.find(kFieldMark);
  const std::size_t end = std::min(format.find_first_not_of(kFieldMark, first), format.size());
  const std::size_t width = end - first;
  const std::size_t kept = width > 1 ? width - 1 : 1;
  return format.size() - width + std::max(1 + width + kFieldSpill, 2 + kept + kExponentCells);
}

// The greatest whole number not above x.
float floor(float x);

class Console {
 public:
  // `language` is the game's screens' for the whole run: every screen writes its texts in it,
  // and so does line entry its messages.
  explicit Console(Host& host, Language language = Language::Japanese);

  // Lifecycle and screen.
  void initScreen();
  // `how` is passed on to the host; the game tells it, a break during line entry is a Quit.
  void closeConsole(GameEnd how = GameEnd::Quit);
  void clearScreen();

  // Text.
  void setTextColor(int colour);
  void locate(int row, int column);
  void printText(std::string_view text, LineEnd lineEnd);
  void printNumber(float value, LineEnd lineEnd);
  void printUsing(std::string_view format, float value, LineEnd lineEnd);
  // printUsing over a figure of the same format written at the same place before: the cells
  // up to the format's widest text are written blank after the figure, so no digit of a wider
  // old figure stays. One write per cell, so writing the same figure again changes nothing.
  void printUsingInPlace(std::string_view format, float value, LineEnd lineEnd);
  void printSpaces(int n);
  void setScrollWindow(int top, int bottom);
  void setScrollWindow();

  // Graphics.
  void drawBox(Coord x1, Coord y1, Coord x2, Coord y2, int colour);
  void fillBox(Coord x1, Coord y1, Coord x2, Coord y2, int colour);
  void plot(Coord x, Coord y, int colour);
  CapturedBlock captureBlock(Coord x1, Coord y1, Coord x2, Coord y2);
  void xorBlit(Coord x, Coord y, const CapturedBlock& block);
  void setPalette(int entry, int value);

  // Keyboard, entry, random numbers and delays. A screen polls with its key table; a poll
  // without one (tests, tools) names no keys.
  KeyText pollKey(const KeyTable& keys);
  KeyText pollKey();
  // The screen that asked for keys is left: no keys are asked for until the next poll.
  void leaveScreen() { askKeys(nullptr); }
  float inputNumber(std::string_view prompt);
  float randomUnit();
  void reseedFromClock();
  void busyDelay(double n);
  // Shows the picture as it stands for about `length` (Host::holdPicture): a stage of a drawing
  // the player watches build up. Not a delay: it changes no count and nothing the game sees.
  void holdPicture(HoldTime length) { host_.holdPicture(screen_, keys_, length); }
  // Tells the host `fact` about the game (console/game_fact.h): the console passes it on and
  // keeps none of it.
  void tell(const GameFact& fact) { host_.told(fact); }

  // For hosts and tests.
  const ScreenModel& screen() const { return screen_; }
  const ConsoleStats& stats() const { return stats_; }
  std::uint32_t seed() const { return seed_; }
  void setSeed(std::uint32_t seed) { seed_ = seed & 0xFFFFFF; }
  bool isOpen() const { return open_; }
  Language language() const { return language_; }

 private:
  // Text writing, shared by every print operation and by line entry.
  void writeByte(std::uint8_t byte);
  void placeCharacter(std::uint8_t lead, std::uint8_t trail, bool doubleWidth);
  void lineEnd();
  void scrollUp();
  TextCell& cellAt(int row, int column);
  void setCell(int row, int column, TextCell cell);
  // Only for changes a player could see: hosts present, and judge the game idle, by revision.
  void touch() { ++screen_.revision; }

  // Key reading with the host's help; `lineEntry` marks reads of the entry line.
  KeyText nextKey(bool lineEntry);
  KeyText takePolledKey();
  // Tells the host when the table of the asking screen changes (KeysAsked).
  void askKeys(const KeyTable* keys);
  std::uint64_t activity() const;

  // Line entry: reads one line at the cursor and returns its bytes (Ctrl-C ends the program).
  std::string readEntryLine();

  Host& host_;
  Language language_;
  ScreenModel screen_;
  KeyQueue keys_;
  ConsoleStats stats_;
  const KeyTable* askedKeys_ = nullptr;  // the table last told, to tell only a change
  std::uint32_t seed_ = kInitialSeed;
  bool open_ = false;
};

}  // namespace kw58::console
