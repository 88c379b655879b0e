// The game on a web page: the browser build's entry point, joining the game to the web host, and
// the exports that start a game again and name the version (host/web/page_bridge.h).
#include <emscripten.h>

#include <string>
#include <vector>

#include "app/version.h"
#include "game/flow.h"
#include "host/common/exit_status.h"
#include "host/recording/recorder.h"
#include "host/web/page_game.h"

namespace {

int playGame(kw58::console::Console& console) {
  return kw58::game::runFlow(console);
}

std::vector<std::string> recordHead() {
  return {kw58::host::recordingHead(kw58::app::kVersion), "the web page"};
}

void play(kw58::host::PageStart start) {
  kw58::host::runInBrowser(playGame, recordHead(), start);
}

}  // namespace

extern "C" {

// Starts a new game after the last one ended; nothing while one runs, which a second game
// beside it would break. Returns once the game first waits (it goes on from there by itself).
EMSCRIPTEN_KEEPALIVE void kw58_play_again() {
  if (kw58::host::gameOnPage()) return;
  play(kw58::host::PageStart::NewGame);
}

EMSCRIPTEN_KEEPALIVE const char* kw58_version() {
  static const std::string version(kw58::app::kVersion);
  return version.c_str();
}

}  // extern "C"

int main() {
  play(kw58::host::PageStart::Asked);
  // The game goes on after main returns, from the page's events; it tells the page its own end.
  return kw58::host::exitStatus(kw58::host::ExitStatus::Ok);
}
