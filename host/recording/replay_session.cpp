/*
 * Wraps the host that shows the game in a replaying or a recording one. The constructor opens the
 * files and around() then builds the wrapper, which borrows the shown host, so that host must
 * outlive the session. Afterwards gameReturned, gameFailed or cutOff closes the run.
 */
#include "host/recording/replay_session.h"

#include "host/common/exit_status.h"
#include "host/script/recording_language.h"
#include "host/script/script_command.h"
#include "host/script/script_source.h"
#include "host/script/snapshot_files.h"

namespace kw58::host {

ReplaySession::ReplaySession(const ReplayOptions& options, std::ostream& err,
                             console::Language language)
    : err_(err) {
  if (!options.replayPath.empty()) {
    try {
      script_.emplace(readScriptFile(options.replayPath));
      // Read now, because around() moves the script away.
      replayLanguage_ = script_->language();
    } catch (const ScriptError& error) {
      throw ReplayFileError(error.what());
    }
  }
  if (!options.recordPath.empty()) {
    try {
      writer_ = std::make_unique<ScriptWriter>(options.recordPath, err);
    } catch (const std::runtime_error& error) {
      throw ReplayFileError(std::string("kw58: ") + error.what());
    }
    // The recorder keeps a reference to the writer, so the writer must outlive it.
    recorder_ = std::make_unique<Recorder>(*writer_);
    recorder_->head(headInLanguage(options.header, language));
  }
}

std::unique_ptr<ReplayHost> replayBesideFiles(console::Host& inner, ScriptSource script,
                                              const std::filesystem::path& pictureDir,
                                              std::ostream& err) {
  return std::make_unique<ReplayHost>(
      inner, std::move(script), snapshotWriter(pictureDir, ExistingFiles::Keep, &err),
      [pictureDir, &err](const CheckFailed& failed, const console::ScreenModel& screen) {
        writeCheckPicture(pictureDir, failed.line(), screen, err, ExistingFiles::Keep);
        err << failed.what() << '\n';
      });
}

console::Host& ReplaySession::around(console::Host& shown) {
  if (script_) {
    replay_ = replayBesideFiles(shown, std::move(*script_), ".", err_);
    // A moved-from optional still counts as full, so it is emptied here.
    script_.reset();
    return *replay_;
  }
  if (recorder_) {
    recording_ = std::make_unique<RecordingHost>(shown, *recorder_);
    return *recording_;
  }
  return shown;
}

int ReplaySession::gameReturned(int status, const console::ScreenModel& screen) {
  // A game that returns has closed its console, which ended the recording already.
  if (replay_) {
    const int replayStatus = replay_->finish(screen);
    // A failed check outranks the game's own status, which otherwise passes through.
    if (replayStatus != exitStatus(ExitStatus::Ok)) return replayStatus;
  }
  return status;
}

void ReplaySession::cutOff(std::string_view how) {
  // Goes through the host, which knows whether a key request is open and a last check can be
  // written.
  if (recording_) recording_->cutOff(how);
}

void ReplaySession::gameFailed() {
  if (recorder_) recorder_->endedElsewhere("internal error");
}

}  // namespace kw58::host
