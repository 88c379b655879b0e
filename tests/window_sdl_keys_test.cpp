// What the window hands the game for each key press and each piece of typed text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/key_queue.h"
#include "host/common/typed_text.h"
#include "host/window/sdl_keys.h"

namespace kw58::host {
namespace {

namespace keys = console::keys;
using console::KeyText;

// Builds the key as SDL would report it, with only the key code and modifiers set. The scancode
// stays zero, so a translation that relied on it would fail these tests.
SDL_Keysym keysym(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
  SDL_Keysym sym{};
  sym.sym = code;
  sym.mod = mod;
  return sym;
}

TEST(WindowKeys, KeyPressesGiveTheirKeyTexts) {
  struct Case {
    const char* name;
    SDL_Keycode code;
    Uint16 mod;
    KeyText expected;
  };
  // Ctrl with a letter gives the letter's place in the alphabet, whatever Shift does: C is 3 and Z
  // is 26, or 0x1a. Function keys are two bytes, a zero and a code that rises by one per key: F1
  // is 0x3b and F10 is 0x3b + 9 = 0x44, while with Shift the run goes from 0x54 to 0x5d. Their
  // length is passed explicitly because a string built from the bare literal would end at the
  // leading zero.
  const Case cases[] = {
      {"enter", SDLK_RETURN, KMOD_NONE, "\r"},
      {"keypad enter", SDLK_KP_ENTER, KMOD_NUM, "\r"},
      {"escape", SDLK_ESCAPE, KMOD_NONE, "\x1b"},
      {"backspace", SDLK_BACKSPACE, KMOD_NONE, "\b"},
      {"tab", SDLK_TAB, KMOD_NONE, "\t"},
      {"shift+tab ignores shift", SDLK_TAB, KMOD_LSHIFT, "\t"},
      {"ctrl+a", SDLK_a, KMOD_LCTRL, "\x01"},
      {"ctrl+c breaks line entry", SDLK_c, KMOD_RCTRL, "\x03"},
      {"ctrl+shift+z", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "\x1a"},
      {"up", SDLK_UP, KMOD_NONE, console::KeyText(keys::kUp)},
      {"down", SDLK_DOWN, KMOD_NONE, console::KeyText(keys::kDown)},
      {"left", SDLK_LEFT, KMOD_NONE, console::KeyText(keys::kLeft)},
      {"right", SDLK_RIGHT, KMOD_NONE, console::KeyText(keys::kRight)},
      {"home", SDLK_HOME, KMOD_NONE, console::KeyText(keys::kHome)},
      {"end", SDLK_END, KMOD_NONE, console::KeyText(keys::kEnd)},
      {"insert", SDLK_INSERT, KMOD_NONE, console::KeyText(keys::kInsert)},
      {"delete", SDLK_DELETE, KMOD_NONE, console::KeyText(keys::kDelete)},
      {"page up", SDLK_PAGEUP, KMOD_NONE, console::KeyText(keys::kPageUp)},
      {"page down", SDLK_PAGEDOWN, KMOD_NONE, console::KeyText(keys::kPageDown)},
      {"ctrl+up is up", SDLK_UP, KMOD_LCTRL, console::KeyText(keys::kUp)},
      {"f1", SDLK_F1, KMOD_NONE, std::string("\0\x3b", 2)},
      {"f10", SDLK_F10, KMOD_NONE, std::string("\0\x44", 2)},
      {"shift+f1", SDLK_F1, KMOD_LSHIFT, std::string("\0\x54", 2)},
      {"shift+f10", SDLK_F10, KMOD_RSHIFT, std::string("\0\x5d", 2)},
      {"keypad 8 without num lock", SDLK_KP_8, KMOD_NONE, console::KeyText(keys::kUp)},
      {"keypad 2 without num lock", SDLK_KP_2, KMOD_NONE, console::KeyText(keys::kDown)},
      {"keypad point without num lock", SDLK_KP_PERIOD, KMOD_NONE, console::KeyText(keys::kDelete)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyPress press = translateKeyDown(keysym(c.code, c.mod));
    // The action is checked as well as the text, because only GameKey marks the press as one for
    // the game rather than for the window.
    EXPECT_EQ(press.action, KeyAction::GameKey);
    EXPECT_EQ(press.key, c.expected);
  }
}

TEST(WindowKeys, PrintableKeysAndModifiersGiveNothingOnTheirOwn) {
  // Their characters come as text input, which is what layouts and input methods decide.
  const SDL_Keycode silent[] = {SDLK_a,     SDLK_g,    SDLK_1,        SDLK_SPACE, SDLK_LSHIFT,
                                SDLK_RCTRL, SDLK_LALT, SDLK_CAPSLOCK, SDLK_KP_8};
  for (SDL_Keycode code : silent) {
    SCOPED_TRACE(SDL_GetKeyName(code));
    // Keypad 8 is silent only with Num Lock on, when its digit comes as text. With Num Lock off
    // the same key code is cursor up, as the cases above expect.
    const Uint16 mod = code == SDLK_KP_8 ? KMOD_NUM : KMOD_NONE;
    EXPECT_EQ(translateKeyDown(keysym(code, mod)).action, KeyAction::None);
  }
  // Ctrl with Alt is AltGr on many layouts: its character arrives as text.
  EXPECT_EQ(translateKeyDown(keysym(SDLK_q, KMOD_LCTRL | KMOD_LALT)).action, KeyAction::None);
}

// Either Alt key works, and Shift makes no difference to F11, Pause or Alt+P. Enter with Alt must
// be recognised before the plain Enter translation, or the game would receive a carriage return
// whenever the player switches to full screen.
TEST(WindowKeys, WindowKeysNeverReachTheGame) {
  EXPECT_EQ(translateKeyDown(keysym(SDLK_F11)).action, KeyAction::ToggleFullscreen);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_F11, KMOD_LSHIFT)).action, KeyAction::ToggleFullscreen);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_RETURN, KMOD_LALT)).action, KeyAction::ToggleFullscreen);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_KP_ENTER, KMOD_RALT)).action, KeyAction::ToggleFullscreen);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_F12)).action, KeyAction::Snapshot);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_PAUSE)).action, KeyAction::Pause);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_PAUSE, KMOD_LSHIFT)).action, KeyAction::Pause);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_p, KMOD_LALT)).action, KeyAction::Pause);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_p, KMOD_RALT | KMOD_LSHIFT)).action, KeyAction::Pause);
  // Plain P buys on the odds board: its text input reaches the game. Ctrl+Alt+P is AltGr+P.
  EXPECT_EQ(translateKeyDown(keysym(SDLK_p)).action, KeyAction::None);
  EXPECT_EQ(translateKeyDown(keysym(SDLK_p, KMOD_LCTRL | KMOD_LALT)).action, KeyAction::None);
}

TEST(WindowKeys, TypedTextBecomesOneKeyPerCharacter) {
  struct Case {
    const char* name;
    const char* utf8;
    std::vector<KeyText> expected;
  };
  // The expected bytes are Shift-JIS: a half-width katakana is one byte, a kanji or full-width
  // digit two bytes kept together in one key. The wave dash and the full-width tilde are different
  // Unicode characters that share the code 81 60. Bad input costs only itself: after the cut-off
  // sequence e3 80, the space and the "a" still arrive. Some literals are split before "b" because
  // it is a hex digit and would otherwise be read as part of the escape.
  const Case cases[] = {
      {"ascii letter", "g", {"g"}},
      {"space", " ", {" "}},
      {"several at once", "G1-", {"G", "1", "-"}},
      {"half-width katakana", "ｱﾞ", {"\xb1", "\xde"}},
      {"kanji", "亜", {"\x88\x9f"}},
      {"full-width digit", "１", {"\x82\x50"}},
      {"wave dash from an input method", "\xe3\x80\x9c", {"\x81\x60"}},
      {"full-width tilde", "～", {"\x81\x60"}},
      {"minus sign", "\xe2\x88\x92", {"\x81\x7c"}},
      {"no shift-jis code: dropped", "€x", {"x"}},
      {"emoji dropped", "\xf0\x9f\x98\x80!", {"!"}},
      {"broken utf-8 dropped", "\xe3\x80 a", {" ", "a"}},
      {"overlong slash dropped",
       "\xe0\x80\xaf"
       "b",
       {"b"}},
      {"overlong A dropped",
       "\xc1\x81"
       "b",
       {"b"}},
      {"surrogate dropped",
       "\xed\xa0\x80"
       "b",
       {"b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(translateTextInput(c.utf8), c.expected);
  }
}

// With text input off no text event follows a key press, so plainKey must work out the character
// from the key code and modifiers itself. An empty optional means the press has no character here;
// it may still mean something to translateKeyDown, as Ctrl+G and F1 do.
TEST(WindowKeys, PrintableKeysGiveTheirCharactersWithTextInputOff) {
  struct Case {
    const char* name;
    SDL_Keycode code;
    Uint16 mod;
    std::optional<KeyText> expected;
  };
  // Caps Lock and Shift cancel out on a letter, so both together give a small g. Num Lock matters
  // to the keypad alone: 5 gives its digit with it and nothing without it. Ctrl, Alt and the
  // system key each suppress the character, which keeps Alt+P from also reaching the game as a
  // "p". The code 0xE9 is a valid key code, but lies above the ASCII range.
  const Case cases[] = {
      {"g", SDLK_g, KMOD_NONE, "g"},
      {"shift+g", SDLK_g, KMOD_LSHIFT, "G"},
      {"caps lock g", SDLK_g, KMOD_CAPS, "G"},
      {"caps lock and shift g", SDLK_g, KMOD_CAPS | KMOD_RSHIFT, "g"},
      {"num lock does not change a letter", SDLK_q, KMOD_NUM, "q"},
      {"digit", SDLK_1, KMOD_NONE, "1"},
      {"zero", SDLK_0, KMOD_NUM, "0"},
      {"space", SDLK_SPACE, KMOD_NONE, " "},
      {"punctuation", SDLK_MINUS, KMOD_NONE, "-"},
      {"keypad digit with num lock", SDLK_KP_5, KMOD_NUM, "5"},
      {"keypad zero with num lock", SDLK_KP_0, KMOD_NUM, "0"},
      {"keypad point with num lock", SDLK_KP_PERIOD, KMOD_NUM, "."},
      {"keypad plus with num lock", SDLK_KP_PLUS, KMOD_NUM, "+"},
      {"keypad digit without num lock is a cursor key", SDLK_KP_5, KMOD_NONE, std::nullopt},
      {"ctrl+g is a control code, not a letter", SDLK_g, KMOD_LCTRL, std::nullopt},
      {"alt+p belongs to the window", SDLK_p, KMOD_LALT, std::nullopt},
      {"system key", SDLK_g, KMOD_LGUI, std::nullopt},
      {"a function key has no character", SDLK_F1, KMOD_NONE, std::nullopt},
      {"a modifier alone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
      {"a character outside ASCII", 0xE9, KMOD_NONE, std::nullopt},
  };
  for (const Case& c : cases) {
    SDL_Keysym keysym{};
    keysym.sym = c.code;
    keysym.mod = c.mod;
    EXPECT_EQ(plainKey(keysym), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace kw58::host
