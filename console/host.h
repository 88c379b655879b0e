// The one boundary between the console and the machine around it. A host shows the screen
// model, supplies keys, the time of day, sleeps for delays and beeps; it owns no rule of the
// screen. What else the game tells about itself (the keys it asks for, the money, a refused
// entry, the screens' language) comes through one call, told(), as a GameFact
// (console/game_fact.h).
//
// Its implementations: the window (host/window/sdl_host.h), the page (host/web/web_host.h) and
// the headless host of scripts and tests (host/script/headless_host.h) show a game or play it;
// the recording, replay and continuing hosts (host/script/) wrap one of those, each on the
// forwarding base of host/recording/forwarding_host.h.
#pragma once

#include <chrono>
#include <cstdint>

#include "console/game_fact.h"
#include "console/key_queue.h"
#include "console/screen_model.h"

namespace kw58::console {

struct TimeOfDay {
  int hours = 12;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;

  bool operator==(const TimeOfDay&) const = default;
};

// What the console tells the host each time the game asks for a key.
struct KeyRequest {
  // True while line entry waits for its next key: that counts as waiting at once.
  bool lineEntry = false;
  // Changes whenever the screen changed or a random number or a delay was taken since the last
  // request; two empty requests in a row with the same value mean the game sits waiting.
  // Writing what is already on the screen is no change.
  std::uint64_t activity = 0;
  // Never set by the console: a host that hands the request on to the one it wraps and sets
  // the pace of waiting screens itself (a replay) sets it, and that host then never takes the
  // game for waiting and never idles on the request.
  bool pacedByCaller = false;
};

// How long a host holds a picture (Host::holdPicture), in whole milliseconds. Its count is an
// int: the browser build passes a 64-bit argument of a virtual call through a stub of its own.
using HoldTime = std::chrono::duration<int, std::milli>;

// How the game ended when it closes the console itself: after the game-over screen, or any
// other way (Q on the title, a break during line entry).
enum class GameEnd { Quit, GameOver };

// Thrown (by a host or by the console) to end the program from anywhere in the game with the
// given exit status. The console's own is status 0, the game ended: Ctrl-C broke line entry, and
// the game ends there as it would by itself. Every other status is a host's choice (the window
// was closed, the script was used up), from host/common/exit_status.h.
//
// It is the one way a host ends the game: the game is a plain loop that only returns at its own
// end, so a host stops it where it waits by throwing this from the call the game is in, and
// whoever runs the game catches it at the top (host/common/exit_status.h, runToExitStatus). A
// wrapper may see it pass (a recording writes its last line) but reads no signal from its
// number: what a host's own parts tell it (a script used up, ScriptRunner::feed) comes back as
// a value, and the host decides there whether the game ends.
struct ProgramExit {
  int status = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // initScreen and closeConsole. `how` says how the game ended, for a host that keeps a record
  // of the game; the others ignore it.
  virtual void open(const ScreenModel& screen) = 0;
  virtual void close(GameEnd how) = 0;

  // The game is about to take a key from `keys`. The host moves whatever the player typed into
  // the queue and makes the screen visible; it may block briefly when the game is idle.
  virtual void keyRequested(const KeyRequest& request, const ScreenModel& screen,
                            KeyQueue& keys) = 0;

  // A busy delay of `iterations` idle iterations (>= 1). The screen as drawn stays visible for
  // the whole delay and keys typed meanwhile go into the queue.
  virtual void delay(std::int64_t iterations, const ScreenModel& screen, KeyQueue& keys) = 0;

  virtual TimeOfDay timeOfDay() = 0;
  virtual void beep() = 0;

  // The picture is one stage of a drawing the player is meant to watch grow (a new game's
  // roster, frame by frame): a host with a window shows it as it stands and holds it there for
  // `length` of its clock (standing still while paused), keys typed meanwhile going into the
  // queue as during a delay. It is no delay of the game's: the console counts none, and a host
  // that shows nothing, or takes no time (headless, catching a kept game up), ignores it.
  //
  // A method of its own, not a GameFact: it hands the host the screen and the queue, takes the
  // host's time, may end the game (ProgramExit, the window closed meanwhile) and on the page
  // suspends the game as a delay does, none of which a fact may do.
  virtual void holdPicture(const ScreenModel& screen, KeyQueue& keys, HoldTime length) {
    static_cast<void>(screen);
    static_cast<void>(keys);
    static_cast<void>(length);
  }

  // The game tells `fact` about itself (console/game_fact.h says when each is told). A host
  // takes those it has a use for; this default ignores every one.
  virtual void told(const GameFact& fact) { static_cast<void>(fact); }
};

// The test of "waiting for a key": two requests in a row with the queue empty and no activity
// in between, or line entry with the queue empty; never a request its caller paces
// (KeyRequest::pacedByCaller). Hosts feed it every request they see.
class IdleTracker {
 public:
  // Forget the previous request, so that waiting needs two fresh ones.
  void reset() { havePrevious_ = false; }

  // `queueEmpty` is the state of the queue when the request arrived.
  bool observe(const KeyRequest& request, bool queueEmpty) {
    if (!queueEmpty || request.pacedByCaller) {
      havePrevious_ = false;
      return false;
    }
    if (request.lineEntry) return true;
    const bool waiting = havePrevious_ && previousActivity_ == request.activity;
    havePrevious_ = true;
    previousActivity_ = request.activity;
    return waiting;
  }

 private:
  bool havePrevious_ = false;
  std::uint64_t previousActivity_ = 0;
};

}  // namespace kw58::console
