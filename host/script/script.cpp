// Running a script: lines are carried out only when the game asks for a key and finds the
// queue empty, so scripted keys arrive exactly as keys typed ahead on a keyboard would.
#include "host/script/script.h"

#include <filesystem>
#include <ostream>

#include "host/common/exit_status.h"
#include "host/common/free_name.h"
#include "host/common/snapshot.h"
#include "host/script/picture_hash.h"

namespace kw58::host {

ScriptRunner::ScriptRunner(ScriptSource script, HeadlessHost& host, SnapFunction snap)
    : script_(std::move(script)),
      host_(&host),
      clock_([&host](console::TimeOfDay time) { host.setTime(time); }),
      snap_(std::move(snap)) {}

ScriptRunner::ScriptRunner(ScriptSource script, ClockFunction clock, SnapFunction snap)
    : script_(std::move(script)), clock_(std::move(clock)), snap_(std::move(snap)) {}

void ScriptRunner::attach() {
  host_->setFeed([this](const console::KeyRequest& request, const console::ScreenModel& screen,
                        console::KeyQueue& keys) { feed(request, screen, keys); });
}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& message) const {
  throw ScriptError(script_.fileName() + ":" + std::to_string(command.line) + ": " + message);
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

void ScriptRunner::feed(const console::KeyRequest& request, const console::ScreenModel& screen,
                        console::KeyQueue& keys) {
  if (!pending_.empty()) {
    fillQueue(keys);
    return;
  }
  if (hold_ == Hold::Wait) {
    ++waitRequests_;
    if (!idle_.observe(request, true)) {
      if (waitRequests_ >= kWaitRequestLimit) {
        fail(*current(),
             "wait did not settle within " + std::to_string(kWaitRequestLimit) + " key requests");
      }
      return;
    }
    hold_ = Hold::None;
    advance();
  } else if (hold_ == Hold::Polls) {
    if (pollsLeft_ > 0) {
      --pollsLeft_;
      return;
    }
    hold_ = Hold::None;
    advance();
  }
  if (!runLines(request, screen)) throw console::ProgramExit{kEndedWhileWaiting};
  fillQueue(keys);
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

void printStats(const console::ConsoleStats& stats, std::ostream& out) {
  out << "polls " << stats.polls << '\n'
      << "keys " << stats.keys << '\n'
      << "delays " << stats.delays << '\n'
      << "delay-iterations " << stats.delayIterations << '\n'
      << "random-draws " << stats.randomDraws << '\n';
}

namespace {

// Writes NAME.png, and NAME.txt with `withText`, into `directory`; returns the file names used.
std::vector<std::string> writeSnapshotFiles(const std::filesystem::path& directory,
                                            const std::string& name,
                                            const console::ScreenModel& screen, bool withText,
                                            ExistingFiles existing) {
  std::vector<std::string_view> extensions = {".png"};
  if (withText) extensions.emplace_back(".txt");
  std::vector<std::string> names;
  if (existing == ExistingFiles::Keep) {
    FreeNames free = claimFreeNames(directory.string(), name, extensions);
    if (free.names.empty()) {
      throw SnapshotError("cannot write " + (directory / (name + ".png")).string() + ": " +
                          free.problem);
    }
    names = std::move(free.names);
  } else {
    for (const std::string_view extension : extensions)
      names.push_back(name + std::string(extension));
  }
  writeSnapshotPng((directory / names[0]).string(), screen);
  if (withText) writeTextLayer((directory / names[1]).string(), screen);
  return names;
}

}  // namespace

ScriptRunner::SnapFunction snapshotWriter(const std::filesystem::path& directory,
                                          ExistingFiles existing, std::ostream* report) {
  // The snapshot functions throw SnapshotError naming the file; the runner adds the line.
  return
      [directory, existing, report](const std::string& name, const console::ScreenModel& screen) {
        const std::vector<std::string> names =
            writeSnapshotFiles(directory, name, screen, true, existing);
        if (existing == ExistingFiles::Keep && report != nullptr) {
          *report << "kw58: snap " << name << ": " << names[0] << " " << names[1] << '\n';
        }
      };
}

void writeCheckPicture(const std::filesystem::path& directory, int line,
                       const console::ScreenModel& screen, std::ostream& err,
                       ExistingFiles existing) {
  try {
    const std::vector<std::string> names =
        writeSnapshotFiles(directory, std::to_string(line), screen, false, existing);
    if (existing == ExistingFiles::Keep) {
      err << "kw58: the screen found at line " << line << " is in " << names[0] << '\n';
    }
  } catch (const SnapshotError& error) {
    err << "kw58: " << error.what() << '\n';
  }
}

int playScripted(const GameFunction& game, console::Console& console, ScriptRunner& runner,
                 const HeadlessHost& host, std::ostream& err,
                 const std::filesystem::path& pictureDir) {
  return runToExitStatus(
      [&] {
        try {
          int status = 0;
          try {
            status = game(console);
          } catch (const console::ProgramExit& exit) {
            status = exit.status;
          }
          // Only a game that closed its console ended by itself; a used-up script did not.
          if (host.closed()) runner.finish(console.screen());
          return status;
        } catch (const CheckFailed& failed) {
          if (!pictureDir.empty()) {
            writeCheckPicture(pictureDir, failed.line(), console.screen(), err);
          }
          err << failed.what() << '\n';
          return kCheckFailedStatus;
        } catch (const ScriptError& error) {
          err << error.what() << '\n';
          return kScriptErrorStatus;
        }
      },
      err);
}

int runScript(const ScriptOptions& options, const GameFunction& game, std::ostream& err) {
  std::optional<ScriptSource> script;
  try {
    script.emplace(readScriptFile(options.scriptPath));
  } catch (const ScriptError& error) {
    err << error.what() << '\n';
    return kScriptErrorStatus;
  }
  const std::filesystem::path outDir(options.outDir);
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error || !std::filesystem::is_directory(outDir)) {
    err << "kw58: cannot create the snapshot directory " << options.outDir << ": "
        << (error ? error.message() : "not a directory") << '\n';
    return kScriptErrorStatus;
  }

  HeadlessHost host;
  console::Console console(host);
  ScriptRunner runner(std::move(*script), host, snapshotWriter(outDir));
  runner.attach();
  const int status = playScripted(game, console, runner, host, err, outDir);
  if (options.stats) printStats(console.stats(), err);
  return status;
}

}  // namespace kw58::host
