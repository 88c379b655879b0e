#include "host/script/continuing_host.h"

#include <algorithm>
#include <stdexcept>

#include "host/common/exit_status.h"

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
                               std::uint64_t requests)
    : liveHost_(live),
      runner_(
          std::move(record), [this](console::TimeOfDay time) { time_ = time; },
          [](const std::string&, const console::ScreenModel&) {
            throw std::runtime_error("a kept game takes no snapshots");
          }),
      handedOver_(std::move(handedOver)),
      replaying_(std::move(replaying)),
      expectedRequests_(requests) {}

void ContinuingHost::open(const console::ScreenModel& screen) {
  // The live host sees the game first where it takes over: the screens on the way there are
  // not the player's.
  if (live_ != nullptr) {
    live_->open(screen);
  } else {
    opened_ = true;
  }
}

void ContinuingHost::close(console::GameEnd how) {
  // A game that ends inside its record was over already; the caller sees it never handed over.
  if (live_ != nullptr) live_->close(how);
}

void ContinuingHost::handOver(const console::ScreenModel& screen) {
  live_ = &liveHost_;
  if (opened_) live_->open(screen);
  if (handedOver_) handedOver_();
  live_->keysChanged(keys_);
  live_->moneyChanged(money_);
}

void ContinuingHost::keyRequested(const console::KeyRequest& request,
                                  const console::ScreenModel& screen, console::KeyQueue& keys) {
  if (live_ == nullptr) {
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
    // Keys of the record still queued are taken first, as the recorded game took them.
    if (!keys.empty()) return;
    try {
      runner_.feed(request, screen, keys);
      return;
    } catch (const console::ProgramExit& exit) {
      if (exit.status != exitStatus(ExitStatus::EndedWhileWaiting)) throw;
    }
    handOver(screen);
  }
  live_->keyRequested(request, screen, keys);
}

void ContinuingHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                           console::KeyQueue& keys) {
  if (live_ != nullptr) live_->delay(iterations, screen, keys);
}

void ContinuingHost::holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                                 console::HoldTime length) {
  if (live_ != nullptr) live_->holdPicture(screen, keys, length);
}

void ContinuingHost::keysChanged(const console::KeyTable* keys) {
  keys_ = keys;
  if (keys != nullptr) {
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
  if (live_ != nullptr) live_->keysChanged(keys);
}

void ContinuingHost::moneyChanged(double money) {
  money_ = money;
  if (live_ != nullptr) live_->moneyChanged(money);
}

void ContinuingHost::beep() {
  if (live_ != nullptr) live_->beep();
}

}  // namespace kw58::host
