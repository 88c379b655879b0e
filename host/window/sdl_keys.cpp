/*
 * Turns one SDL key event into what the game or the window should do with it. translateKeyDown
 * tries small lookup tables in a fixed order, the window's own keys first, so a key claimed early
 * never reaches a later table; what none of them claims comes back as KeyAction::None. plainKey
 * covers the printable keys that translateKeyDown leaves alone. Both work from the key symbol and
 * modifier bits alone and keep no state between presses.
 */
#include "host/window/sdl_keys.h"

#include <optional>
#include <string>
#include <string_view>

namespace kw58::host {

namespace keys = console::keys;

namespace {

std::optional<std::string_view> specialKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_UP:
      return keys::kUp;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_INSERT:
      return keys::kInsert;
    case SDLK_DELETE:
      return keys::kDelete;
    case SDLK_PAGEUP:
      return keys::kPageUp;
    case SDLK_PAGEDOWN:
      return keys::kPageDown;
    default:
      return std::nullopt;
  }
}

// With Num Lock off the keypad is a second set of cursor keys; with it on its digits arrive as
// text input.
std::optional<std::string_view> keypadNavigation(SDL_Keycode code) {
  switch (code) {
    case SDLK_KP_8:
      return keys::kUp;
    case SDLK_KP_2:
      return keys::kDown;
    case SDLK_KP_4:
      return keys::kLeft;
    case SDLK_KP_6:
      return keys::kRight;
    case SDLK_KP_7:
      return keys::kHome;
    case SDLK_KP_1:
      return keys::kEnd;
    case SDLK_KP_0:
      return keys::kInsert;
    case SDLK_KP_PERIOD:
      return keys::kDelete;
    case SDLK_KP_9:
      return keys::kPageUp;
    case SDLK_KP_3:
      return keys::kPageDown;
    default:
      return std::nullopt;
  }
}

std::optional<std::string_view> controlCode(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return keys::kEnter;
    case SDLK_ESCAPE:
      return keys::kEscape;
    case SDLK_BACKSPACE:
      return keys::kBackspace;
    case SDLK_TAB:
      return keys::kTab;
    default:
      return std::nullopt;
  }
}

// 0 means the key is not F1 to F12. SDL numbers these twelve consecutively, so SDLK_F3 gives 2 + 1
// = 3.
int functionKeyNumber(SDL_Keycode code) {
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<int>(code - SDLK_F1) + 1;
  return 0;
}

std::optional<char> keypadCharacter(SDL_Keycode code) {
  // SDL puts keypad 0 after keypad 9, so only 1 to 9 form a run that can be computed: keypad 5
  // gives '1' + 4 = '5'. Zero needs its own case below.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<char>('1' + (code - SDLK_KP_1));
  switch (code) {
    case SDLK_KP_0:
      return '0';
    case SDLK_KP_PERIOD:
      return '.';
    case SDLK_KP_DIVIDE:
      return '/';
    case SDLK_KP_MULTIPLY:
      return '*';
    case SDLK_KP_MINUS:
      return '-';
    case SDLK_KP_PLUS:
      return '+';
    default:
      return std::nullopt;
  }
}

KeyPress gameKey(console::KeyText key) {
  return KeyPress{KeyAction::GameKey, std::move(key)};
}

}  // namespace

KeyPress translateKeyDown(const SDL_Keysym& keysym) {
  const SDL_Keycode code = keysym.sym;
  const Uint16 mod = keysym.mod;
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;

  const int function = functionKeyNumber(code);
  // Modifiers are not looked at here, so Shift+F11 toggles too.
  if (function == 11) return KeyPress{KeyAction::ToggleFullscreen, {}};
  if (function == 12) return KeyPress{KeyAction::Snapshot, {}};
  if (function >= 1 && function <= keys::kFunctionKeys) {
    return gameKey((mod & KMOD_SHIFT) != 0 ? keys::shiftedFunction(function)
                                           : keys::function(function));
  }

  if (code == SDLK_PAUSE || (alt && !ctrl && code == SDLK_p)) return KeyPress{KeyAction::Pause, {}};
  // Has to come before controlCode, which would hand the Return to the game as Enter.
  if (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) {
    return KeyPress{KeyAction::ToggleFullscreen, {}};
  }
  if (auto control = controlCode(code)) return gameKey(console::KeyText(*control));
  if (auto special = specialKey(code)) return gameKey(console::KeyText(*special));
  if ((mod & KMOD_NUM) == 0) {
    if (auto navigation = keypadNavigation(code)) return gameKey(console::KeyText(*navigation));
  }

  // Ctrl+letter gives no text input of its own. Ctrl with Alt is AltGr on many layouts, whose
  // characters do arrive as text.
  if (ctrl && !alt && code >= SDLK_a && code <= SDLK_z) {
    // The letter's place in the alphabet is its control code: Ctrl+C gives 3, Ctrl+Z gives 26.
    return gameKey(console::KeyText(1, static_cast<char>(code - SDLK_a + 1)));
  }
  return {};
}

std::optional<console::KeyText> plainKey(const SDL_Keysym& keysym) {
  const Uint16 mod = keysym.mod;
  if ((mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
  const SDL_Keycode code = keysym.sym;
  if (code >= SDLK_a && code <= SDLK_z) {
    // Shift and Caps Lock cancel each other: with both on, the letter stays lower case.
    const bool upper = ((mod & KMOD_SHIFT) != 0) != ((mod & KMOD_CAPS) != 0);
    const auto letter = static_cast<char>(code);
    return console::KeyText(1, upper ? static_cast<char>(letter - 'a' + 'A') : letter);
  }
  // SDL's codes for character keys are their ASCII values, while cursor and keypad keys lie far
  // above '~'. Return, Escape, Backspace and Delete fall outside the range as well, so they give
  // nothing here and stay with translateKeyDown.
  if (code >= ' ' && code <= '~') return console::KeyText(1, static_cast<char>(code));
  if ((mod & KMOD_NUM) != 0) {
    if (const auto character = keypadCharacter(code)) return console::KeyText(1, *character);
  }
  return std::nullopt;
}

}  // namespace kw58::host
