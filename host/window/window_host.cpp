#include "host/window/window_host.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "host/common/exit_status.h"
#include "host/platform/durable_file.h"
#include "host/platform/outside_text.h"
#include "host/platform/system_file.h"
#include "host/platform/utf8_path.h"
#include "host/script/run_script.h"
#include "host/window/desktop_id.h"
#include "host/window/ending_signals.h"
#include "host/window/game_keeping.h"
#include "host/window/kept_game_file.h"
#include "host/window/kept_game_question.h"
#include "host/window/pacing.h"
#include "host/window/presenter.h"
#include "host/window/sdl_host.h"
#include "host/window/window_memory.h"
#include "host/window/window_system.h"
#include "host/window/window_title.h"
#include "host/window/x11.h"
#include "host/window/xdg_folders.h"

namespace kw58::host {

namespace {

// SDL stays initialised for exactly the life of the window run, whichever way it ends.
class SdlVideo {
 public:
  SdlVideo() : ok_(SDL_Init(SDL_INIT_VIDEO) == 0) {}
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// How often a kept game's replay looks at the window's events: often enough to end within
// milliseconds, rarely enough to cost nothing.
constexpr std::chrono::milliseconds kLookInterval{10};

// While a kept game replays in the window before it is shown: the window answers its events
// (closing and SIGTERM end the run at once) and, after the first second, the title bar says how
// far the replay is.
class ReplayProgress {
 public:
  explicit ReplayProgress(SdlHost& host) : host_(host) {}

  void look(double done) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kLookInterval) return;
    last_ = now;
    if (!started_) started_ = now;
    std::string status;
    if (now - *started_ >= kQuietTime) {
      status = "continuing… " + std::to_string(static_cast<int>(done * kPercent)) + " %";
    }
    host_.answerWhileBusy(status);
  }

 private:
  static constexpr std::chrono::seconds kQuietTime{1};
  static constexpr double kPercent = 100;

  SdlHost& host_;
  std::chrono::steady_clock::time_point last_{};
  std::optional<std::chrono::steady_clock::time_point> started_;
};

int noWindow(const char* reason) {
  std::fprintf(stderr, "kw58: no window could be opened (%s)\n", reason);
  return exitStatus(ExitStatus::NoWindow);
}

// Watching a recorded game: its keys at the window's pace, in the language it was made in.
int watchReplay(SdlHost& host, ReplaySession& session, const GameFunction& game,
                const WindowOptions& options, const std::string& name) {
  const console::Language language =
      languageOfReplay(session.replayLanguage(), options.language, name, std::cerr);
  console::Console console(session.around(host), language);
  try {
    return session.gameReturned(game(console), console.screen());
  } catch (const ScriptError& error) {
    // A replay line that cannot be carried out (a `wait` that never settles).
    std::cerr << error.what() << '\n';
    return exitStatus(ExitStatus::UsageError);
  } catch (...) {
    session.gameFailed();
    throw;
  }
}

// Runs `call` with file descriptor 2 on /dev/null and puts it back after (QuietCall in
// sdl_audio.h). Only the window's own thread writes to standard error meanwhile.
void withStandardErrorQuiet(const std::function<void()>& call) {
  const int saved = ::dup(STDERR_FILENO);
  const int null = openNullDevice();
  if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
  if (null >= 0) ::close(null);
  const auto restore = [saved] {
    if (saved < 0) return;
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  };
  try {
    call();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// SDL's message box may be shown by a child process that the program waits for, deaf to the
// quit event an ending signal becomes: while the kept game's question is up, an ending signal
// ends the program at once, status 0. Nothing is written before the answer, and the kept game
// stays as it was.
KeptGameAnswer askInMessageBox(const std::string& question) {
  KeptGameAnswer answer{};
  endAtOnceWhile([&] { answer = askAboutKeptGame(question); }, exitStatus(ExitStatus::Ok));
  return answer;
}

}  // namespace

int runInWindow(const WindowOptions& options, const ReplayOptions& replay,
                const GameFunction& game) {
  // Everything that is the process's rather than the window's is set up here, once: the
  // environment read, signals, the timer slack, SDL's hints and Xlib's handlers.
  const XdgEnvironment folders = readXdgEnvironment();
  const std::string keptFolder = keptGameFolder(folders);
  // A recording there would be taken for the kept game's own files, or be set aside with them.
  if (!replay.recordPath.empty() && !keptFolder.empty() &&
      isInFolder(replay.recordPath, keptFolder)) {
    std::cerr << "kw58: " << quoteOutsidePath(shownPath(pathFromUtf8(replay.recordPath)))
              << " is in the folder where the window keeps its game ("
              << quoteOutsidePath(shownPath(pathFromUtf8(keptFolder)))
              << "); give a name elsewhere\n";
    return exitStatus(ExitStatus::UsageError);
  }
  const std::string memoryPath = windowMemoryPath(folders);
  const std::optional<RememberedWindow> remembered = loadRememberedWindow(memoryPath, std::cerr);
  // The player's choice of language: given now, or the one remembered from the last run.
  const console::Language language =
      options.language.value_or(remembered ? remembered->language : console::Language::Japanese);
  std::optional<ReplaySession> session;
  try {
    session.emplace(replay, std::cerr, language);
  } catch (const ReplayFileError& error) {
    std::cerr << error.what() << '\n';
    return exitStatus(ExitStatus::UsageError);
  }
  nameWindowClass(kDesktopId);
  // The name the sound server lists the game's beeps under.
  SDL_SetHint(SDL_HINT_APP_NAME, kWindowTitle);
  cutTimerSlack();
  // The input method draws its own composition window beside the entry cursor.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // SDL_VIDEODRIVER in the environment still wins.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kVisibleVideoDrivers, SDL_HINT_DEFAULT);
  installXErrorFilter();
  // main has run: SDL's own WinMain wrapper is not linked in.
  SDL_SetMainReady();
  const SdlVideo video;
  if (!video.ok()) return noWindow(SDL_GetError());
  endAsTerminated();
  preferDirectSurface();
  // A plain start with a game kept asks first, before the game's window: the kept game is
  // untouched until the answer.
  GameKeeping keeping(replay, replay.keep ? keptFolder : std::string(), std::cerr);
  try {
    // The events are looked at now and then, as while the window replays a kept game.
    auto lastLook = std::chrono::steady_clock::time_point{};
    const auto lookForQuit = [&lastLook](double) {
      const auto now = std::chrono::steady_clock::now();
      if (now - lastLook < kLookInterval) return;
      lastLook = now;
      endOnQuitRequest();
    };
    if (!keeping.decide(game, askInMessageBox, lookForQuit)) {
      return exitStatus(ExitStatus::Ok);
    }
  } catch (const console::ProgramExit& exit) {
    return exit.status;
  }
  try {
    SdlHost host(options, WindowSetUp{remembered, folders, withStandardErrorQuiet});
    ReplayProgress progress(host);
    // The window's size and shape for the next start, written once however the run ends.
    bool windowSaved = false;
    const auto saveWindow = [&] {
      if (windowSaved) return;
      windowSaved = true;
      RememberedWindow window = host.windowToRemember();
      window.language = language;
      saveRememberedWindow(memoryPath, window, std::cerr);
    };
    // What a run leaves behind when it does not end by the game's own return: the window closed,
    // SIGTERM or SIGHUP (a quit event, which comes out of the game as ExitStatus::Ok), or the
    // display gone (from inside Xlib, where the program has to end on the spot). A file the
    // program keeps for the next start is written here; the kept game is flushed line by line
    // and stays as it is.
    const auto leaveBehind = [&](std::string_view how) {
      session->cutOff(how);
      saveWindow();
    };
    onDisplayLost([&] {
      leaveBehind("the display went away");
      std::fputs("kw58: the display went away\n", stderr);
    });
    const int status = runToExitStatus(
        [&] {
          try {
            if (!replay.replayPath.empty()) {
              return watchReplay(host, *session, game, options, replay.replayPath);
            }
            return keeping.play(
                game, host, *session, [&] { host.notice(kContinuedNotice); },
                [&](double done) { progress.look(done); }, language);
          } catch (const console::ProgramExit&) {
            leaveBehind("the window was closed");
            throw;
          }
        },
        std::cerr);
    saveWindow();
    // Closing the window makes X requests; a display lost then has nothing left to save.
    onDisplayLost([] { std::fputs("kw58: the display went away\n", stderr); });
    return status;
  } catch (const WindowUnavailable& error) {
    return noWindow(error.what());
  }
}

}  // namespace kw58::host
