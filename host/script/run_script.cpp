// The whole of `kw58 --script`.
#include "host/script/run_script.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "console/console.h"
#include "host/common/exit_status.h"
#include "host/platform/outside_text.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "host/script/script_source.h"
#include "host/script/scripted_play.h"
#include "host/script/snapshot_files.h"

namespace kw58::host {

void printStats(const console::ConsoleStats& stats, std::ostream& out) {
  out << "polls " << stats.polls << '\n'
      << "keys " << stats.keys << '\n'
      << "delays " << stats.delays << '\n'
      << "delay-iterations " << stats.delayIterations << '\n'
      << "random-draws " << stats.randomDraws << '\n';
}

console::Language languageOfReplay(std::optional<console::Language> recorded,
                                   std::optional<console::Language> asked, const std::string& name,
                                   std::ostream& err) {
  if (!recorded) return asked.value_or(console::Language::Japanese);
  // Asking for the language the recording already has passes silently. With `recorded` English and
  // `asked` Japanese the note is written and English is returned all the same.
  if (asked && *asked != *recorded) {
    err << "kw58: " << name << " was recorded with the screens in "
        << (*recorded == console::Language::English ? "English" : "Japanese")
        << "; it is played so, not as --lang asks\n";
  }
  return *recorded;
}

int runScript(const ScriptOptions& options, const GameFunction& game, std::ostream& err) {
  std::optional<ScriptSource> script;
  try {
    // The script is read before anything is created on disk, so a ScriptError here ends the run
    // with no snapshot directory made.
    script.emplace(readScriptFile(options.scriptPath));
  } catch (const ScriptError& error) {
    err << error.what() << '\n';
    return exitStatus(ExitStatus::UsageError);
  }
  const std::filesystem::path outDir(options.outDir);
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  // An existing directory is no error for create_directories. The second test covers a path that
  // exists as something else without `error` being set, which is why the message has its own words
  // for that case.
  if (error || !std::filesystem::is_directory(outDir)) {
    err << "kw58: cannot create the snapshot directory " << quoteOutsidePath(options.outDir) << ": "
        << (error ? error.message() : "not a directory") << '\n';
    return exitStatus(ExitStatus::UsageError);
  }

  HeadlessHost host;
  // The language has to be taken from the script here, because the script is moved into the runner
  // further down.
  console::Console console(
      host, languageOfReplay(script->language(), options.language, options.scriptPath, err));
  // The same choice goes to the snapshot writer and to playScripted, so both get one rule for
  // files already there.
  const ExistingFiles existing = options.outGiven ? ExistingFiles::Replace : ExistingFiles::Keep;
  ScriptRunner runner(std::move(*script), clockSetter(host),
                      snapshotWriter(outDir, existing, &err));
  feedFrom(host, runner);
  const int status = playScripted(game, console, runner, host, err, outDir, existing);
  // Printed after the play, so that the counters cover the whole run, and whatever status
  // playScripted returned.
  if (options.stats) printStats(console.stats(), err);
  return status;
}

}  // namespace kw58::host
