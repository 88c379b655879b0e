#include "host/window/sdl_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

#include "host/common/exit_status.h"
#include "host/common/typed_text.h"
#include "host/platform/local_time.h"
#include "host/platform/outside_text.h"
#include "host/window/screenshot.h"
#include "host/window/sdl_keys.h"
#include "host/window/window_fit.h"
#include "host/window/window_frame.h"
#include "host/window/xdg_folders.h"

namespace kw58::host {

namespace {

// Far more keys than anyone types ahead; only keys sent by a program could ever reach it.
constexpr std::size_t kTypedLimit = 4096;

// With nothing planned the paused loop still looks up now and then; an event wakes it at once.
constexpr std::chrono::milliseconds kPausedWaitLimit{1000};

int millisecondsUntil(PacingTime wanted, PacingTime now) {
  if (wanted == PacingTime::max()) return static_cast<int>(kPausedWaitLimit.count());
  const auto until = std::chrono::ceil<std::chrono::milliseconds>(wanted - now);
  return static_cast<int>(std::clamp<std::int64_t>(until.count(), 1, kPausedWaitLimit.count()));
}

}  // namespace

SdlHost::SdlHost(const WindowOptions& options, WindowSetUp setUp)
    : beeper_(std::move(setUp.quietly)), folders_(std::move(setUp.folders)) {
  const DesktopArea usable = usableDesktop();
  const std::optional<RememberedWindow>& remembered = setUp.remembered;
  WindowChoice choice = chooseWindow(options, remembered, usable);
  shape_ = choice.shape;
  windowedSize_ = choice.wanted;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (choice.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowPosition position{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                          static_cast<int>(SDL_WINDOWPOS_CENTERED)};
  if (usable.width != 0) position = centredIn(usable, choice.size);
  window_ = SDL_CreateWindow(kWindowTitle, position.x, position.y, choice.size.width,
                             choice.size.height, flags);
  if (window_ == nullptr) {
    throw WindowUnavailable(std::string("cannot open a window: ") + SDL_GetError());
  }
  // Before the first look at the events (waiting for the frame looks too): the focus may come
  // with a key already down.
  heldKeys_.focusLost();
  openedSizes_ = {choice.size, choice.size};
  // The window is up with the frame only guessed: with the real one it may fit larger, or
  // only smaller.
  if (const std::optional<FrameExtents> frame = awaitWindowFrame(window_);
      frame && usable.width != 0 && !choice.fullscreen) {
    choice = chooseWindow(options, remembered, usable, *frame);
    if (choice.size != openedSizes_[0]) {
      const WindowPosition centred = centredIn(usable, choice.size, *frame);
      SDL_SetWindowSize(window_, choice.size.width, choice.size.height);
      SDL_SetWindowPosition(window_, centred.x, centred.y);
      openedSizes_[1] = choice.size;
    }
  }
  if (!choice.notice.empty()) std::cerr << choice.notice;
  const WindowSize smallest = windowSizeFor(shape_, 1);
  SDL_SetWindowMinimumSize(window_, smallest.width, smallest.height);
  try {
    presenter_ = std::make_unique<Presenter>(window_, shape_);
  } catch (...) {
    SDL_DestroyWindow(window_);
    throw;
  }
  // SDL starts with text input on; it stays off until the game reads an entry line.
  SDL_StopTextInput();
}

RememberedWindow SdlHost::windowToRemember() const {
  // SDL's own copy of the flags: no request to the X server.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  return RememberedWindow{windowedSize_.width, windowedSize_.height, shape_ == PixelShape::Square,
                          full};
}

SdlHost::~SdlHost() {
  textInput_.stop();
  presenter_.reset();
  SDL_DestroyWindow(window_);
}

void SdlHost::open(const console::ScreenModel& screen) {
  // The first frame goes up at once: the window should not show garbage while the game starts.
  lastService_ = time_.now();
  presenter_->update(screen, screen.revision, wall_.now());
}

void SdlHost::close(console::GameEnd) {
  textInput_.stop();
  SDL_HideWindow(window_);
}

void SdlHost::typed(console::KeyText key) {
  if (!paused_ && typed_.size() < kTypedLimit) typed_.push_back(std::move(key));
}

void SdlHost::takeScreenshot(const console::ScreenModel& screen) {
  // Looked up at every press: the player may have moved the folder meanwhile. One that is
  // named but missing is made, as the desktop's own tools do; if that fails, so does the save,
  // with the reason.
  const std::filesystem::path folder = picturesFolder(folders_);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const ScreenshotOutcome outcome = saveScreenshot(screen, std::time(nullptr), folder.string());
  if (outcome.saved) {
    // The folder comes from user-dirs.dirs or the environment: quoted as any outside text.
    const std::string shown = quoteOutsidePath(outcome.path);
    std::fprintf(stderr, "%s\n", shown.c_str());
    title_.notify("saved " + shown, wall_.now());
  } else {
    std::fprintf(stderr, "kw58: %s\n", outcome.problem.c_str());
    title_.notify(outcome.problem, wall_.now());
  }
  title_.show(window_, wall_.now());
}

void SdlHost::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  presenter_->invalidate();
}

void SdlHost::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      heldKeys_.focusGained(window_);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      heldKeys_.focusLost();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The size to come back to: full screen's own size is not the window's.
      if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
        // Until the player resizes, the size kept is the one asked for, not one that a
        // smaller desktop forced (the sizes the window was opened at).
        WindowSize now;
        SDL_GetWindowSize(window_, &now.width, &now.height);
        resizedByPlayer_ = resizedByPlayer_ || std::find(openedSizes_.begin(), openedSizes_.end(),
                                                         now) == openedSizes_.end();
        if (resizedByPlayer_) windowedSize_ = now;
      }
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      presenter_->invalidate();
      textInput_.moved();  // the entry cell moved on the window: place the input method again
      break;
    default:
      break;
  }
}

void SdlHost::handleEvent(const SDL_Event& event, const console::ScreenModel& screen) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_TEXTEDITING:
      textInput_.editing(event.edit);
      break;
    case SDL_SYSWMEVENT:
      heldKeys_.rawEvent(event.syswm.msg);
      break;
    case SDL_KEYUP:
      heldKeys_.drop(event.key);
      break;
    case SDL_TEXTINPUT:
      if (heldKeys_.dropsText()) break;
      if (dropAltPText_ &&
          (std::string_view(event.text.text) == "p" || std::string_view(event.text.text) == "P")) {
        dropAltPText_ = false;
        break;
      }
      for (console::KeyText& key : translateTextInput(event.text.text)) typed(std::move(key));
      for (console::KeyText& key : textInput_.release()) typed(std::move(key));
      break;
    case SDL_KEYDOWN: {
      if (heldKeys_.drop(event.key)) break;
      KeyPress press = translateKeyDown(event.key.keysym);
      dropAltPText_ = press.action == KeyAction::Pause && event.key.keysym.sym == SDLK_p;
      // A held key repeats far faster than the game may read (every 2 ms, against one key a
      // tick in a race): its repeat waits only while no other key does, or the key pressed
      // after letting go would be read behind thousands of them.
      if (event.key.repeat != 0 && (keysWaiting_ || !typed_.empty()) &&
          (press.action == KeyAction::GameKey || press.action == KeyAction::None)) {
        break;
      }
      switch (press.action) {
        case KeyAction::GameKey:
          if (!textInput_.hold(press.key)) typed(std::move(press.key));
          break;
        case KeyAction::ToggleFullscreen:
          if (event.key.repeat == 0) toggleFullscreen();
          break;
        case KeyAction::Snapshot:
          if (event.key.repeat == 0) takeScreenshot(screen);
          break;
        case KeyAction::Pause:
          if (event.key.repeat == 0) {
            if (paused_) {
              paused_ = false;
            } else {
              pauseRequested_ = true;
            }
          }
          break;
        case KeyAction::None:
          if (!textInput_.active()) {
            if (auto key = plainKey(event.key.keysym)) typed(std::move(*key));
          }
          break;
      }
      break;
    }
    default:
      break;
  }
}

PacingTime SdlHost::service(const console::ScreenModel& screen, console::KeyQueue& keys) {
  textInput_.follow(lineEntry_, screen, window_, presenter_->layout());
  keysWaiting_ = !keys.empty();
  SDL_Event event;
  // Events behind a pause key belong to the pause: the paused loop takes them, and those
  // behind the key that ends it are taken here at once.
  for (;;) {
    while (!quitRequested_ && !pauseRequested_ && SDL_PollEvent(&event) != 0) {
      handleEvent(event, screen);
    }
    if (!pauseRequested_ || quitRequested_) break;
    holdPaused(screen);
  }
  if (quitRequested_) throw programExit(ExitStatus::Ok);
  for (console::KeyText& key : textInput_.release()) typed(std::move(key));
  while (!typed_.empty() && keys.size() < console::KeyQueue::kCapacity) {
    keys.push(std::move(typed_.front()));
    typed_.pop_front();
  }
  lastService_ = time_.now();
  const PacingTime now = wall_.now();
  title_.show(window_, now);
  return time_.fromWall(
      std::min(presenter_->update(textInput_.shown(screen), textInput_.generation(screen), now),
               title_.nextChange(now)));
}

void SdlHost::answerWhileBusy(const std::string& status) {
  SDL_Event event;
  while (!quitRequested_ && SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      quitRequested_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindowEvent(event.window);
    }
  }
  if (quitRequested_) throw programExit(ExitStatus::Ok);
  const PacingTime now = wall_.now();
  if (!status.empty()) title_.notify(status, now);
  title_.show(window_, now);
}

void SdlHost::keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                           console::KeyQueue& keys) {
  if (quitRequested_) throw programExit(ExitStatus::Ok);
  lineEntry_ = request.lineEntry;
  // A busy game polling between its own drawing only needs the event queue looked at now and
  // then; keys wait there meanwhile, in order.
  const bool busyPoll = time_.now() - lastService_ < kEventPollInterval && !request.lineEntry;
  const auto observe = [&] { return idle_.observe(request, keys.empty()); };
  PacingTime wanted = PacingTime::max();
  bool waiting = false;
  if (busyPoll) {
    waiting = observe();
    if (!waiting) return;
    wanted = service(screen, keys);
  } else {
    wanted = service(screen, keys);
    waiting = observe();
  }
  if (!waiting || !keys.empty()) return;

  // The game waits for a key: sleep on the event queue instead of spinning, but wake for a
  // frame that is due (a held-back frame or the cursor's blink).
  // In line entry the input method talks to SDL over D-Bus, which does not wake a wait on the
  // X connection: its compositions would show late, so that wait stays short.
  const int limit = request.lineEntry ? kEntryWaitMilliseconds : kIdleWaitMilliseconds;
  int timeout = limit;
  if (wanted != PacingTime::max()) {
    const auto untilWanted = std::chrono::ceil<std::chrono::milliseconds>(wanted - time_.now());
    timeout = static_cast<int>(std::clamp<std::int64_t>(untilWanted.count(), 0, limit));
  }
  if (timeout > 0) SDL_WaitEventTimeout(nullptr, timeout);
  service(screen, keys);
}

void SdlHost::waitOut(std::chrono::nanoseconds length, const console::ScreenModel& screen,
                      console::KeyQueue& keys) {
  if (quitRequested_) throw programExit(ExitStatus::Ok);
  lineEntry_ = false;
  const PacingTime deadline = time_.now() + length;
  waitUntil(deadline, time_, [&] { return service(screen, keys); });
}

void SdlHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                    console::KeyQueue& keys) {
  waitOut(delayLength(iterations), screen, keys);
}

void SdlHost::holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                          console::HoldTime length) {
  waitOut(length, screen, keys);
}

console::TimeOfDay SdlHost::timeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::tm local = localTime(now.tv_sec);
  // A leap second reads as :59, the clock the game knows has no :60.
  return console::TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                            static_cast<int>(now.tv_nsec / 10'000'000)};
}

// The pause: the game is held inside whatever host call it made (a key request or a delay)
// until the pause key comes again, so it takes no key and its delays stand still, while the
// window goes on answering: the picture is put up again when uncovered, F11 and F12 still
// work, and closing the window ends the program as always.
void SdlHost::holdPaused(const console::ScreenModel& screen) {
  pauseRequested_ = false;
  paused_ = true;
  time_.pause();
  title_.setPaused(true);
  while (paused_ && !quitRequested_) {
    const PacingTime now = wall_.now();
    title_.show(window_, now);
    const PacingTime wanted =
        std::min(presenter_->update(textInput_.shown(screen), textInput_.generation(screen), now),
                 title_.nextChange(now));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, millisecondsUntil(wanted, now)) != 0) {
      handleEvent(event, screen);
    }
  }
  // Keys the input method held back were typed while paused: they are dropped too.
  textInput_.release();
  paused_ = false;
  title_.setPaused(false);
  title_.show(window_, wall_.now());
  time_.resume();
}

}  // namespace kw58::host
