// What the game tells its host about itself, besides the picture and the keys it takes: the
// one channel (console::Host::told) through which every such fact reaches a host. A host takes
// the facts it has a use for and ignores the rest; a new fact is a new record here with its
// constructor and its branch of GameFact::as, and no host that ignores it changes.
//
// A fact is told and returns at once: it carries no screen and no key queue, takes no time,
// never waits for the player and never ends the game (what does any of that is a method of
// Host of its own). So on the page no call of told() is ever on the stack when the game waits.
#pragma once

#include <cstdint>
#include <type_traits>

#include "console/key_table.h"
#include "console/language.h"

namespace kw58::console {

// The game's screens are in `language` for the whole run. Told once, when the game opens the
// console, before anything else.
struct ScreensLanguage {
  Language language = Language::Japanese;
};

// The keys the game asks for changed: `keys` is the table of the screen that asks now, or null
// once the screen is left and the game is busy until the next screen asks. Told only on a
// change, before the first key request of the screen that asks.
struct KeysAsked {
  const KeyTable* keys = nullptr;
};

// The money the player holds, told whenever it may have changed: after every screen (a new
// game's starting money, a race's payout, the title's reset) and at once when a stake is bought
// or a payout made (a game left there is kept with the money it shows). It may repeat the value
// told before; a host that acts on a change compares.
struct MoneyHeld {
  double money = 0;
};

// Why an entered line was not taken: no number at all, a number too large to hold, or a number
// the screen refuses (below 0, more than the money held).
enum class EntryRefusal { NotANumber, TooLarge, BelowZero, MoreThanMoney };

// Line entry refused what the player typed, for `why`; the entry asks again. The screen itself
// says nothing of it: the page says why in its own words.
struct EntryRefused {
  EntryRefusal why = EntryRefusal::NotANumber;
};

// One fact: which of the records above it is, and that record. Read with as<Record>(), which
// gives the record or null as std::get_if does. Not a std::variant: on the page that cost
// 130 bytes gzip more than this tag and union (its constructors, get_if and index stay
// functions of their own at -Oz), and the page is near its budget. Passed by reference: no
// 64-bit argument crosses the virtual call (see HoldTime in console/host.h).
class GameFact {
 public:
  // Implicit, so that a record is told as it stands: console.tell(MoneyHeld{money}).
  constexpr GameFact(ScreensLanguage fact)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::ScreensLanguage), language_(fact) {}
  constexpr GameFact(KeysAsked fact)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::KeysAsked), keys_(fact) {}
  constexpr GameFact(MoneyHeld fact)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::MoneyHeld), money_(fact) {}
  constexpr GameFact(EntryRefused fact)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::EntryRefused), refused_(fact) {}

  // The record, when the fact is a `Record`; else null.
  template <typename Record>
  constexpr const Record* as() const {
    if constexpr (std::is_same_v<Record, ScreensLanguage>) {
      return kind_ == Kind::ScreensLanguage ? &language_ : nullptr;
    } else if constexpr (std::is_same_v<Record, KeysAsked>) {
      return kind_ == Kind::KeysAsked ? &keys_ : nullptr;
    } else if constexpr (std::is_same_v<Record, MoneyHeld>) {
      return kind_ == Kind::MoneyHeld ? &money_ : nullptr;
    } else {
      static_assert(std::is_same_v<Record, EntryRefused>, "not a fact");
      return kind_ == Kind::EntryRefused ? &refused_ : nullptr;
    }
  }

 private:
  enum class Kind : std::uint8_t { ScreensLanguage, KeysAsked, MoneyHeld, EntryRefused };

  Kind kind_;
  // Only the kind's record is there: as() reads no other.
  union {
    ScreensLanguage language_;
    KeysAsked keys_;
    MoneyHeld money_;
    EntryRefused refused_;
  };
};

}  // namespace kw58::console
