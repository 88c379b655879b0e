// The console's host in an SDL window. It collects keys into the console's queue, shows the
// screen model, paces delays on the wall clock and beeps. Closing the window (or SIGINT or
// SIGTERM, which SDL turns into a quit event) ends the game from inside the next key request
// or delay with ExitStatus::Ok.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "console/host.h"
#include "host/window/game_clock.h"
#include "host/window/held_keys.h"
#include "host/window/pacing.h"
#include "host/window/presenter.h"
#include "host/window/sdl_audio.h"
#include "host/window/text_input.h"
#include "host/window/window_memory.h"
#include "host/window/window_options.h"
#include "host/window/window_title.h"
#include "host/window/xdg_folders.h"

namespace kw58::host {

// While the game sits waiting for a key the host sleeps on its event queue until a key or
// whatever else it planned (the cursor's blink, a title notice running out), and at most this
// long: nothing else can change a screen that waits.
inline constexpr int kIdleWaitMilliseconds = 1000;
// The same during line entry, where the input method's messages come by D-Bus and only a look
// at the queue finds them.
inline constexpr int kEntryWaitMilliseconds = 10;

// How often a busy game's key requests look at the event queue (each look costs a few
// microseconds, which tight poll loops would feel).
inline constexpr std::chrono::microseconds kEventPollInterval{250};

// What the window's entry function read and set up for the host, once for the process; the
// default is a window as on a first start that keeps nothing.
struct WindowSetUp {
  std::optional<RememberedWindow> remembered;  // the window as the last run left it
  XdgEnvironment folders;                      // where F12's pictures go
  QuietCall quietly;                           // around the sound device's start (Beeper)
};

class SdlHost : public console::Host {
 public:
  // Creates the window (shown at once, so the player sees it while the game sets up); throws
  // WindowUnavailable with the reason when that is not possible.
  explicit SdlHost(const WindowOptions& options, WindowSetUp setUp = {});
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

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
  void beep() override { beeper_.beep(); }

  // Shows "kw58 — TEXT" in the title bar for two seconds from now.
  void notice(std::string text) { title_.notify(std::move(text), wall_.now()); }

  // While the game is busy before the window shows it (a kept game replaying): answers the
  // window's events, keys dropped, closing (SIGTERM) ending the run with ExitStatus::Ok as in
  // a key request; a non-empty `status` goes to the title bar.
  void answerWhileBusy(const std::string& status);

  std::uint64_t framesPresented() const { return presenter_->framesPresented(); }

  // The window's size, shape and full screen, for the next start (window_memory.h). The
  // window's entry function asks however the run ends, also from Xlib's handler when the display
  // went away, so it touches no X connection.
  RememberedWindow windowToRemember() const;

 private:
  // Takes every waiting event, moves keys into the queue and presents when due; returns when it
  // next wants to run (see Presenter::update). Ends the game with ExitStatus::Ok once a quit
  // arrived.
  PacingTime service(const console::ScreenModel& screen, console::KeyQueue& keys);
  void handleEvent(const SDL_Event& event, const console::ScreenModel& screen);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void toggleFullscreen();
  void typed(console::KeyText key);
  void takeScreenshot(const console::ScreenModel& screen);
  // Holds the game where it is until the pause key comes again or the window is closed: the
  // picture stays up, delays stand still and keys are dropped.
  void holdPaused(const console::ScreenModel& screen);
  // A delay and a held picture alike: the picture up, the events served, until `length` of
  // the game's clock has passed.
  void waitOut(std::chrono::nanoseconds length, const console::ScreenModel& screen,
               console::KeyQueue& keys);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  Beeper beeper_;
  SystemTimeSource wall_;
  GameClock time_{wall_};  // delays and the game's pace; the picture keeps wall time
  WindowTitle title_;
  console::IdleTracker idle_;
  // Keys beyond what the console's queue holds wait here, so a burst of typing loses none.
  std::deque<console::KeyText> typed_;
  bool keysWaiting_ = false;  // the game had keys left to read when the events were looked at
  PacingTime lastService_{};
  bool quitRequested_ = false;
  // Whether the last request came from line entry: text input (the input method) follows it.
  bool lineEntry_ = false;
  TextInput textInput_;
  XdgEnvironment folders_;
  PixelShape shape_ = PixelShape::Tall;
  WindowSize windowedSize_;  // the size to keep for the next start
  HeldKeys heldKeys_;
  // The sizes the window opened at, first with the frame guessed, then with the real one.
  std::array<WindowSize, 2> openedSizes_{};
  bool resizedByPlayer_ = false;
  bool pauseRequested_ = false;
  bool paused_ = false;
  // Alt+P's own text input "p" may follow it during line entry; that is not for the game.
  bool dropAltPText_ = false;
};

}  // namespace kw58::host
