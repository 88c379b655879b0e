// The console's host in a web page: the picture goes to the page's canvas, keys and the time
// of day come from the page, delays sleep on the page's clock. The game is a blocking loop;
// built with Asyncify, it is suspended inside keyRequested and delay while the browser runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/language.h"
#include "host/common/game_function.h"

namespace kw58::host {

// A game that polls without waiting lets the browser run at least this often, so the page
// keeps painting and taking keys.
inline constexpr double kBusyYieldMs = 8.0;

// Pictures go up at most this often while the game is busy (about one display refresh); a
// game that waits or sleeps a frame or longer gets its picture at once.
inline constexpr double kFrameMs = 16.0;

// The most of a delay that may go to making up for earlier delays that ended late.
inline constexpr double kMakeUpShare = 0.5;

// How long one wait for a key lasts before the host looks again.
inline constexpr double kIdleWaitMs = 1000.0;

class WebHost : public console::Host {
 public:
  WebHost();

  // console::Host
  void open(const console::ScreenModel& screen) override;
  void close(console::GameEnd how) override;
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override;
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override;
  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override;
  console::TimeOfDay timeOfDay() override;
  void beep() override;
  // The page hears of the keys asked for (in the screens' language), a change of the money and
  // a refused entry.
  void told(const console::GameFact& fact) override;

  // Presents `screen` whatever was shown before: the last picture once the game has ended.
  // Nothing when this host never had the game (a kept game refused inside its record).
  void showLast(const console::ScreenModel& screen);

 private:
  // Moves the page's keys into the queue while it has room.
  void takeKeys(console::KeyQueue& keys);
  // Sends the picture to the page if it changed (or `force`).
  void present(const console::ScreenModel& screen, double now, bool force);
  void followLineEntry(bool on, const console::ScreenModel& screen);
  void keysChanged(const console::KeyTable* keys);
  void entryRefused(console::EntryRefusal why);

  std::vector<std::uint32_t> picture_;   // the last picture sent, in the canvas's byte order
  std::vector<std::uint32_t> composed_;  // the screen just composed, 0xFFRRGGBB
  std::vector<std::uint32_t> shown_;     // the last picture sent, 0xFFRRGGBB
  console::IdleTracker idle_;
  std::uint64_t shownRevision_ = 0;
  std::uint64_t textRevision_ = 0;
  bool textSent_ = false;
  bool shownOnce_ = false;
  bool opened_ = false;
  double lastPresent_ = 0.0;
  double lastYield_ = 0.0;
  bool lineEntry_ = false;
  double lastDelayEnd_ = -1e9;
  double lateBy_ = 0.0;  // how late earlier delays ended, not yet made up
  console::Language language_ = console::Language::Japanese;  // the screens' (ScreensLanguage)
  double money_ = 0;  // the money last sent: a game that never started holds none
};

}  // namespace kw58::host
