/*
 * Puts the choice about a kept game to the player in an SDL message box and turns the button into
 * a KeptGameAnswer. A separate check lets a quit that is already waiting end the run before there
 * is a window to handle it.
 */
#include "host/window/kept_game_question.h"

#include <SDL.h>

#include <array>

#include "console/host.h"
#include "host/common/exit_status.h"
#include "host/window/window_title.h"

namespace kw58::host {
namespace {

enum ButtonId { kContinueId = 1, kNewGameId = 2 };

}  // namespace

KeptGameAnswer askAboutKeptGame(const std::string& question) {
  const std::array<SDL_MessageBoxButtonData, 2> buttons{{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kContinueId, kContinueButton},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNewGameId, kNewGameButton},
  }};
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_INFORMATION,       nullptr,        kWindowTitle, question.c_str(),
      static_cast<int>(buttons.size()), buttons.data(), nullptr};
  // SDL gives -1 when the box is closed without a button. No button has that id, so it falls to
  // the default case as Closed.
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return KeptGameAnswer::Unavailable;
  switch (pressed) {
    case kContinueId:
      return KeptGameAnswer::Continue;
    case kNewGameId:
      return KeptGameAnswer::NewGame;
    default:
      return KeptGameAnswer::Closed;
  }
}

void endOnQuitRequest() {
  SDL_PumpEvents();
  // With a null buffer SDL only counts the waiting quit events and leaves them in the queue.
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) {
    throw programExit(ExitStatus::Ok);
  }
}

}  // namespace kw58::host
