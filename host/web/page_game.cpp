#include "host/web/page_game.h"

#include <cstdio>
#include <optional>

#include "console/console.h"
#include "host/common/exit_status.h"
#include "host/recording/game_recording.h"
#include "host/recording/kept_game.h"
#include "host/recording/replay_host.h"
#include "host/web/page_bridge.h"
#include "host/web/web_host.h"

namespace kw58::host {
namespace {

// How messages name the texts the page hands over.
constexpr char kKeptName[] = "the kept game";
constexpr char kWatchedName[] = "the recording";

bool running = false;

void printLine(const std::string& line) {
  // Through stdio, not iostream: the page does without the streams and their locales.
  std::fprintf(stderr, "%s\n", line.c_str());
}

// `game`, with its last screen shown as it left it ("*Break*" after Ctrl+C in line entry
// included): what it drew after the last key request or delay has not been shown yet.
GameFunction showingTheEnd(const GameFunction& game, WebHost& host) {
  return [&game, &host](console::Console& console) {
    try {
      const int status = game(console);
      host.showLast(console.screen());
      return status;
    } catch (...) {
      host.showLast(console.screen());
      throw;
    }
  };
}

// The page's head names no options of a command line: only English screens need a line, which
// is what headInLanguage (host/script/recording_language.h) writes for them.
std::vector<std::string> pageHead(const std::vector<std::string>& head,
                                  console::Language language) {
  std::vector<std::string> named = head;
  if (language == console::Language::English) named.emplace_back("options: --lang en");
  return named;
}

// The player's game: the kept one first when the page holds one, recorded as it goes.
int playOnPage(const GameFunction& game, WebHost& host, const std::vector<std::string>& head,
               std::optional<std::string> kept) {
  GameRecording recording;
  const KeptGameHooks hooks{
      [&](console::Host& inner, bool, console::Language language) -> console::Host& {
        return recording.begin(inner, page::recordLine, pageHead(head, language));
      },
      [] { page::continued(true, ""); },
      [](const std::string& problem) { page::continued(false, problem); },
      {}};
  try {
    // A new game is in the language the page asks for now; a kept one in its own.
    return playKeptGame(game, host, kept, head.empty() ? std::string() : head.front(), kKeptName,
                        hooks, page::screensLanguage());
  } catch (const console::ProgramExit&) {
    throw;
  } catch (...) {
    recording.gameFailed();
    throw;
  }
}

// A recording watched at the game's own pace, with no record kept; where it ends, or where a
// check finds another screen, the game stands still until a key.
int watchOnPage(const GameFunction& game, WebHost& host, const std::string& text) {
  Script script = parseScript(text, kWatchedName);
  // A recording shows the screens it was made with; a script that names none, the page's.
  const console::Language language = script.language.value_or(page::screensLanguage());
  ReplayHost replay(
      host, std::move(script),
      // The page writes no files: a snapshot asked for is left out.
      [](const std::string&, const console::ScreenModel&) {},
      [](const CheckFailed& failed, const console::ScreenModel&) { printLine(failed.what()); });
  console::Console console(replay, language);
  const int status = game(console);
  const int replayStatus = replay.finish(console.screen());
  return replayStatus != exitStatus(ExitStatus::Ok) ? replayStatus : status;
}

}  // namespace

int runInBrowser(const GameFunction& game, const std::vector<std::string>& head, PageStart start) {
  running = true;
  int status = exitStatus(ExitStatus::Ok);
  {
    WebHost host;
    const GameFunction shown = showingTheEnd(game, host);
    status = runToExitStatus(
        [&] {
          if (start == PageStart::Asked) {
            if (const std::optional<std::string> watched = page::watchRecord()) {
              try {
                return watchOnPage(shown, host, *watched);
              } catch (const ScriptError& error) {
                printLine(error.what());
                return exitStatus(ExitStatus::UsageError);
              }
            }
            return playOnPage(shown, host, head, page::keptRecord());
          }
          return playOnPage(shown, host, head, std::nullopt);
        },
        printLine);
  }
  running = false;
  page::ended(status);
  return status;
}

bool gameOnPage() {
  return running;
}

}  // namespace kw58::host
