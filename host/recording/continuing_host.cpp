#include "host/recording/continuing_host.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kw58::host {

namespace {

// How many of the record's key requests go by between two calls of the replaying hook: often
// enough for the live host to answer within milliseconds, rarely enough to cost nothing.
constexpr std::uint64_t kRequestsBetweenLooks = 256;

constexpr std::string_view kRaceScreen = "race";
constexpr std::string_view kResultScreen = "result";
constexpr std::string_view kTitleScreen = "title";

}  // namespace

ContinuingHost::ContinuingHost(console::Host& live, ScriptSource record,
                               std::function<void()> handedOver, Replaying replaying,
                               std::uint64_t requests, std::uint64_t mostAwayFromEntry)
    : ForwardingHost(live),
      runner_(
          std::move(record), [this](console::TimeOfDay time) { time_ = time; },
          [](const std::string&, const console::ScreenModel&) {
            throw std::runtime_error("a kept game takes no snapshots");
          }),
      onHandOver_(std::move(handedOver)),
      replaying_(std::move(replaying)),
      expectedRequests_(requests),
      mostAwayFromEntry_(mostAwayFromEntry) {}

void ContinuingHost::open(const console::ScreenModel& screen) {
  // The live host sees the game first where it takes over: the screens on the way there are
  // not the player's.
  if (handedOver_) {
    ForwardingHost::open(screen);
  } else {
    opened_ = true;
  }
}

void ContinuingHost::close(console::GameEnd how) {
  // A game that ends inside its record was over already; the caller sees it never handed over.
  if (handedOver_) ForwardingHost::close(how);
}

void ContinuingHost::handOver(const console::ScreenModel& screen) {
  handedOver_ = true;
  // In the order the game told them: the language before it opened, the keys and the money
  // as they stand now.
  if (language_) inner().told(*language_);
  if (opened_) inner().open(screen);
  if (onHandOver_) onHandOver_();
  inner().told(keys_);
  if (money_) inner().told(*money_);
}

void ContinuingHost::keyRequested(const console::KeyRequest& request,
                                  const console::ScreenModel& screen, console::KeyQueue& keys) {
  if (!handedOver_) {
    if (replaying_ && ++requests_ % kRequestsBetweenLooks == 0) {
      try {
        replaying_(expectedRequests_ == 0
                       ? runner_.progress()
                       : std::min(1.0, static_cast<double>(requests_) /
                                           static_cast<double>(expectedRequests_)));
      } catch (const console::ProgramExit&) {
        interrupted_ = true;
        throw;
      }
    }
    if (!request.lineEntry && ++awayFromEntry_ > mostAwayFromEntry_) {
      runner_.failHere("more than " + std::to_string(mostAwayFromEntry_) +
                       " key requests outside line entry: no game played in the window waits "
                       "so long");
    }
    // Keys of the record still queued are taken first, as the recorded game took them.
    if (!keys.empty()) return;
    // Where the record is used up the live host takes the game over, at this very request.
    if (runner_.feed(request, screen, keys) == ScriptRunner::Fed::Going) return;
    handOver(screen);
  }
  ForwardingHost::keyRequested(request, screen, keys);
}

void ContinuingHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                           console::KeyQueue& keys) {
  if (handedOver_) ForwardingHost::delay(iterations, screen, keys);
}

void ContinuingHost::holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                                 console::HoldTime length) {
  if (handedOver_) ForwardingHost::holdPicture(screen, keys, length);
}

void ContinuingHost::countRaces(const console::KeyTable* keys) {
  if (keys == nullptr) return;
  if (keys->screen == kRaceScreen && betweenRaces_) {
    ++racesRun_;
    betweenRaces_ = false;
  } else if (keys->screen == kTitleScreen) {
    // A new game (the start, or R on the result) counts its races anew.
    racesRun_ = 0;
    betweenRaces_ = true;
  } else if (keys->screen != kRaceScreen && keys->screen != kResultScreen) {
    betweenRaces_ = true;
  }
}

void ContinuingHost::told(const console::GameFact& fact) {
  if (const auto* language = fact.as<console::ScreensLanguage>()) {
    language_ = *language;
  } else if (const auto* keys = fact.as<console::KeysAsked>()) {
    keys_ = *keys;
    countRaces(keys->keys);
  } else if (const auto* money = fact.as<console::MoneyHeld>()) {
    money_ = *money;
  }
  // Before the hand-over a refusal is the record's, told when it happened.
  if (handedOver_) ForwardingHost::told(fact);
}

void ContinuingHost::beep() {
  if (handedOver_) ForwardingHost::beep();
}

}  // namespace kw58::host
