// The whole of `kw58 --script` and the files scripts write (snapshots, the pictures of failed
// checks); the runner itself is in script_runner.cpp.
#include "host/script/script.h"

#include <filesystem>
#include <ostream>

#include "host/common/exit_status.h"
#include "host/common/free_name.h"
#include "host/common/snapshot.h"

namespace kw58::host {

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
  // The order counts: names[0] is written as the PNG and names[1] as the text layer, and
  // snapshotWriter prints them in that order.
  std::vector<std::string_view> extensions = {".png"};
  if (withText) extensions.emplace_back(".txt");
  std::vector<std::string> names;
  if (existing == ExistingFiles::Keep) {
    // Both extensions are claimed in one call. An empty list means that no names were obtained,
    // and free.problem becomes the end of the error message.
    FreeNames free = claimFreeNames(directory.string(), name, extensions);
    if (free.names.empty()) {
      throw SnapshotError("cannot write " + (directory / (name + ".png")).string() + ": " +
                          free.problem);
    }
    names = std::move(free.names);
  } else {
    // The plain names, whether or not such files exist: "title" with text gives title.png and
    // title.txt.
    for (const std::string_view extension : extensions)
      names.push_back(name + std::string(extension));
  }
  writeSnapshotPng((directory / names[0]).string(), screen);
  if (withText) writeTextLayer((directory / names[1]).string(), screen);
  return names;
}

}  // namespace

// The returned function holds its own copy of `directory` but only a pointer to the `report`
// stream, which must live as long as the function does. A null `report` means that no names are
// printed.
ScriptRunner::SnapFunction snapshotWriter(const std::filesystem::path& directory,
                                          ExistingFiles existing, std::ostream* report) {
  // The snapshot functions throw SnapshotError naming the file; the runner adds the line.
  return
      [directory, existing, report](const std::string& name, const console::ScreenModel& screen) {
        const std::vector<std::string> names =
            writeSnapshotFiles(directory, name, screen, true, existing);
        // Under Keep the files may have other names than the script asked for, so the ones used
        // are told.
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
  // Two layers of try: the inner one turns a ProgramExit into a status, the outer one catches what
  // the script raises, whether while the game runs or in the final checks of runner.finish.
  return runToExitStatus(
      [&] {
        try {
          int status = 0;
          // ProgramExit is caught here and not further out, so that a game which closed its
          // console before the exit still has its final checks verified below.
          try {
            status = game(console);
          } catch (const console::ProgramExit& exit) {
            status = exit.status;
          }
          // Only a game that closed its console ended by itself; a used-up script did not.
          if (host.closed()) runner.finish(console.screen());
          return status;
        } catch (const CheckFailed& failed) {
          // An empty `pictureDir` asks for no picture; the message and the status stay the same.
          if (!pictureDir.empty()) {
            writeCheckPicture(pictureDir, failed.line(), console.screen(), err);
          }
          err << failed.what() << '\n';
          // Takes the place of the game's own status, even when the game returned normally and the
          // check failed only in runner.finish.
          return kCheckFailedStatus;
        } catch (const ScriptError& error) {
          // No picture here: a ScriptError is answered with its message and status alone.
          err << error.what() << '\n';
          return kScriptErrorStatus;
        }
      },
      err);
}

int runScript(const ScriptOptions& options, const GameFunction& game, std::ostream& err) {
  // Filled inside the try and moved into the runner later, which the optional allows without an
  // empty script to begin with.
  std::optional<ScriptSource> script;
  try {
    script.emplace(readScriptFile(options.scriptPath));
  } catch (const ScriptError& error) {
    err << error.what() << '\n';
    return kScriptErrorStatus;
  }
  const std::filesystem::path outDir(options.outDir);
  std::error_code error;
  // Missing parent directories are created as well. The error code keeps a failure from throwing,
  // so it can be printed with the directory's name.
  std::filesystem::create_directories(outDir, error);
  if (error || !std::filesystem::is_directory(outDir)) {
    err << "kw58: cannot create the snapshot directory " << options.outDir << ": "
        << (error ? error.message() : "not a directory") << '\n';
    return kScriptErrorStatus;
  }

  // The host comes first because the console and the runner are both built on it, and locals are
  // destroyed in reverse order.
  HeadlessHost host;
  console::Console console(host);
  ScriptRunner runner(std::move(*script), host, snapshotWriter(outDir));
  // Done before playScripted, which starts the game at once.
  runner.attach();
  const int status = playScripted(game, console, runner, host, err, outDir);
  if (options.stats) printStats(console.stats(), err);
  return status;
}

}  // namespace kw58::host
