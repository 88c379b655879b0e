// Running a script: lines are carried out only when the game asks for a key and finds the
// queue empty, so scripted keys arrive exactly as keys typed ahead on a keyboard would. No file
// access in here: the page links it too.
#include "host/script/script_runner.h"

#include <exception>
#include <iterator>
#include <utility>

#include "host/script/picture_hash.h"

namespace kw58::host {

ScriptRunner::ScriptRunner(ScriptSource script, ClockFunction clock, SnapFunction snap)
    : script_(std::move(script)), clock_(std::move(clock)), snap_(std::move(snap)) {}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& message) const {
  throw ScriptError(script_.fileName() + ":" + std::to_string(command.line) + ": " + message);
}

void ScriptRunner::failHere(const std::string& message) {
  if (const ScriptCommand* command = current()) fail(*command, message);
  throw ScriptError(script_.fileName() + ": at its end: " + message);
}

const ScriptCommand* ScriptRunner::current() {
  if (!current_ && !atEnd_) {
    current_ = script_.next();
    atEnd_ = !current_;
  }
  return current_ ? &*current_ : nullptr;
}

void ScriptRunner::check(const ScriptCommand& command, const console::ScreenModel& screen) const {
  if (pictureHash(screen) == command.hash) return;
  throw CheckFailed(script_.fileName() + ":" + std::to_string(command.line) +
                        ": the screen differs from the recorded one",
                    command.line);
}

void ScriptRunner::finish(const console::ScreenModel& screen) {
  // The line that holds (a wait, polls) was reached, and the keys still queued belong to a line
  // that was; everything after them comes after the game's end.
  if (hold_ != Hold::None) {
    hold_ = Hold::None;
    advance();
  }
  while (const ScriptCommand* command = current()) {
    if (command->kind != CommandKind::Check)
      fail(*command, "the game has ended; this line is not used");
    check(*command, screen);
    advance();
  }
}

void ScriptRunner::fillQueue(console::KeyQueue& keys) {
  // A long `type` line can hold more keys than the queue: hand them over as room appears.
  while (!pending_.empty() && keys.size() < console::KeyQueue::kCapacity) {
    keys.push(std::move(pending_.front()));
    pending_.pop_front();
  }
}

ScriptRunner::Fed ScriptRunner::feed(const console::KeyRequest& request,
                                     const console::ScreenModel& screen, console::KeyQueue& keys) {
  if (!pending_.empty()) {
    fillQueue(keys);
    return Fed::Going;
  }
  if (hold_ == Hold::Wait) {
    ++waitRequests_;
    if (!idle_.observe(request, true)) {
      if (waitRequests_ >= kWaitRequestLimit) {
        fail(*current(),
             "wait did not settle within " + std::to_string(kWaitRequestLimit) + " key requests");
      }
      return Fed::Going;
    }
    hold_ = Hold::None;
    advance();
  } else if (hold_ == Hold::Polls) {
    if (pollsLeft_ > 0) {
      --pollsLeft_;
      return Fed::Going;
    }
    hold_ = Hold::None;
    advance();
  }
  if (!runLines(request, screen)) return Fed::UsedUp;
  fillQueue(keys);
  return Fed::Going;
}

bool ScriptRunner::runLines(const console::KeyRequest& request,
                            const console::ScreenModel& screen) {
  while (const ScriptCommand* line = current()) {
    const ScriptCommand& command = *line;
    switch (command.kind) {
      case CommandKind::Keys:
        pending_.insert(pending_.end(), std::make_move_iterator(current_->keys.begin()),
                        std::make_move_iterator(current_->keys.end()));
        advance();
        return true;
      case CommandKind::Clock:
        clock_(command.time);
        advance();
        break;
      case CommandKind::Check:
        check(command, screen);
        advance();
        break;
      case CommandKind::Snap:
        try {
          snap_(command.name, screen);
        } catch (const std::exception& error) {
          fail(command, error.what());
        }
        advance();
        break;
      case CommandKind::Wait:
        // This request is the first of the two the wait needs.
        idle_.reset();
        waitRequests_ = 1;
        if (!idle_.observe(request, true)) {
          hold_ = Hold::Wait;
          return true;
        }
        advance();
        break;
      case CommandKind::Polls:
        pollsLeft_ = command.count - 1;
        hold_ = Hold::Polls;
        return true;
    }
  }
  return false;
}

}  // namespace kw58::host
