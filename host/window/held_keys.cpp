#include "host/window/held_keys.h"

#include <SDL_syswm.h>

namespace kw58::host {

void HeldKeys::follow() {
  // The X events cost a copy each in SDL's queue: only asked for while they are needed.
  SDL_EventState(SDL_SYSWMEVENT, held_.any() ? SDL_ENABLE : SDL_IGNORE);
}

#if defined(KW58_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)

void HeldKeys::focusGained(SDL_Window* window) {
  held_.reset();
  lastKeycode_ = -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    char keys[kKeycodes / 8] = {};
    XQueryKeymap(info.info.x11.display, keys);
    for (std::size_t code = 0; code < kKeycodes; ++code) {
      if ((static_cast<unsigned char>(keys[code / 8]) >> (code % 8) & 1u) != 0) held_.set(code);
    }
  }
  follow();
}

void HeldKeys::rawEvent(const SDL_SysWMmsg* message) {
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message->msg.x11.event;
  if (event.type == KeyPress || event.type == KeyRelease) {
    lastKeycode_ = static_cast<int>(event.xkey.keycode);
  }
}

#else

// Without X, SDL's own view is all there is; no key is taken for held.
void HeldKeys::focusGained(SDL_Window*) {
  held_.reset();
  follow();
}

void HeldKeys::rawEvent(const SDL_SysWMmsg*) {}

#endif

void HeldKeys::focusLost() {
  // SDL lets go of its keys itself; the next focus asks the server again.
  held_.reset();
  lastKeycode_ = -1;
  dropText_ = false;
  follow();
}

bool HeldKeys::drop(const SDL_KeyboardEvent& event) {
  // Each SDL key event follows the X event it came from; one without (SDL letting go of its
  // keys at a focus loss) is no held key's.
  const int keycode = lastKeycode_;
  lastKeycode_ = -1;
  if (keycode < 0 || static_cast<std::size_t>(keycode) >= kKeycodes ||
      !held_.test(static_cast<std::size_t>(keycode))) {
    if (event.type == SDL_KEYDOWN) dropText_ = false;
    return false;
  }
  if (event.type == SDL_KEYUP) {
    held_.reset(static_cast<std::size_t>(keycode));
    follow();
  } else {
    dropText_ = true;
  }
  return true;
}

}  // namespace kw58::host
