// The game on a web page: the browser build's entry point, joining the game to the web host.
#include "game/flow.h"
#include "host/web/web_host.h"

namespace {

int playGame(kw58::console::Console& console) {
  return kw58::game::runFlow(console);
}

}  // namespace

int main() {
  return kw58::host::runInBrowser(playGame);
}
