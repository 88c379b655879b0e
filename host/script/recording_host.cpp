/*
 * Sits between the game and the host that plays it, telling the recorder what came of the calls. A
 * key request is recorded after the inner host returns, when the queue shows which key the game
 * will take.
 */
#include "host/script/recording_host.h"

#include "game/game_over_texts.h"

namespace kw58::host {
namespace {

// Where the game-over screen writes its "Game  Over." line.
constexpr int kGameOverLineRow = 12;
constexpr int kGameOverLineColumn = 30;

}  // namespace

// Compares text cells from column 30 of row 12 on, so the character at index 2 must stand in
// column 32; one mismatch is enough for false.
bool showsGameOver(const console::ScreenModel& screen) {
  const std::string_view line = game::kGameOverLine;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const console::TextCell& cell =
        screen.cell(kGameOverLineRow, kGameOverLineColumn + static_cast<int>(i));
    if (cell.kind != console::CellKind::Single ||
        cell.byte != static_cast<unsigned char>(line[i])) {
      return false;
    }
  }
  return true;
}

void RecordingHost::open(const console::ScreenModel& screen) {
  screen_ = &screen;
  inner_.open(screen);
}

void RecordingHost::close() {
  gameEnded_ = true;
  if (screen_ != nullptr)
    recorder_.endedByGame(*screen_, lastKeyOnGameOver_ ? "game over" : "quit");
  inner_.close();
}

void RecordingHost::keyRequested(const console::KeyRequest& request,
                                 const console::ScreenModel& screen, console::KeyQueue& keys) {
  // Lets cutOff, called from within the inner host, end the recording with this screen; left set
  // afterwards, it would make a later end look like one at a key request.
  requestScreen_ = &screen;
  try {
    inner_.keyRequested(request, screen, keys);
  } catch (const console::ProgramExit&) {
    requestScreen_ = nullptr;
    recorder_.endedAtRequest(screen, "the window was closed");
    throw;
  }
  requestScreen_ = nullptr;
  // The console takes the oldest key straight after this call.
  const console::KeyText taken = keys.peek();
  // An empty poll leaves the flag as it was, so close goes by the screen that stood when the last
  // key was taken.
  if (!taken.empty()) lastKeyOnGameOver_ = showsGameOver(screen);
  recorder_.keyRequest(request, screen, taken);
}

void RecordingHost::cutOff(std::string_view how) {
  if (requestScreen_ != nullptr) {
    recorder_.endedAtRequest(*requestScreen_, how);
  } else {
    recorder_.endedElsewhere(how);
  }
}

void RecordingHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                          console::KeyQueue& keys) {
  try {
    inner_.delay(iterations, screen, keys);
  } catch (const console::ProgramExit&) {
    recorder_.endedElsewhere("the window was closed during a delay");
    throw;
  }
}

}  // namespace kw58::host
