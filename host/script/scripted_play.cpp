/*
 * Runs the game on the console and turns how the run ends into an exit status. The checks left
 * after the game's end run last, so one that fails replaces a status of 0 from the game itself.
 */
#include "host/script/scripted_play.h"

#include <ostream>

#include "host/common/exit_status.h"
#include "host/script/script_command.h"
#include "host/script/snapshot_files.h"

namespace kw58::host {

int playScripted(const GameFunction& game, console::Console& console, ScriptRunner& runner,
                 const HeadlessHost& host, std::ostream& err,
                 const std::filesystem::path& pictureDir, ExistingFiles existing) {
  return runToExitStatus(
      [&] {
        try {
          int status = 0;
          // A game that leaves by ProgramExit gets a plain status here, so it reaches finish below
          // like one that returned.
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
            writeCheckPicture(pictureDir, failed.line(), console.screen(), err, existing);
          }
          // This comes after the picture is written, so that the screen is saved before the run's
          // verdict is printed.
          err << failed.what() << '\n';
          return exitStatus(ExitStatus::CheckFailed);
        } catch (const ScriptError& error) {
          err << error.what() << '\n';
          return exitStatus(ExitStatus::UsageError);
        }
      },
      err);
}

}  // namespace kw58::host
