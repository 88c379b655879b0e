// What `--record FILE` and `--replay FILE` put around the host that shows the game (the
// window): the files are opened before anything is shown, and the host the console talks to
// records the game or plays the file.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/host.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"
#include "host/recording/replay_host.h"
#include "host/script/script_writer.h"

namespace kw58::host {

struct ReplayOptions {
  std::string recordPath;  // --record FILE, or empty
  std::string replayPath;  // --replay FILE, or empty
  // The player's own game is kept while it runs, so that --continue can bring it back (the
  // window keeps it in its state folder; a replay never does).
  bool keep = false;
  bool continueGame = false;  // --continue: bring the kept game back first
  bool newGame = false;       // --new: a new game without asking, the kept one set aside
  // Comment lines for the recording's head, without "# ": the program and its options. The
  // first is recordingHead(version), which a kept game must start with to be continued.
  std::vector<std::string> header;
};

// A file that cannot be created, or a replay that is not a valid script; what() is the whole
// message. The program ends with ExitStatus::UsageError before a window opens.
class ReplayFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window's replay of `script` around `inner`: `snap` lines and a failed check write their
// pictures into `pictureDir` (a failed check's as LINE.png) and the check's message to `err`;
// none of them replaces a file (ExistingFiles::Keep).
std::unique_ptr<ReplayHost> replayBesideFiles(console::Host& inner, ScriptSource script,
                                              const std::filesystem::path& pictureDir,
                                              std::ostream& err);

class ReplaySession {
 public:
  // Creates the recording (and writes its head, naming `language`, the game's) or reads the
  // replay; throws ReplayFileError. Warnings and the messages of failed checks go to `err`; the
  // pictures of failed checks to the current directory.
  ReplaySession(const ReplayOptions& options, std::ostream& err,
                console::Language language = console::Language::Japanese);

  // The language the replay's head names, if it is a replay that names one.
  std::optional<console::Language> replayLanguage() const { return replayLanguage_; }

  // The host the console should use: `shown` itself when neither option is given.
  console::Host& around(console::Host& shown);

  // The game returned `status` by itself; returns the program's exit status.
  int gameReturned(int status, const console::ScreenModel& screen);
  // The game was stopped by a fault: the recording says so.
  void gameFailed();
  // The program ends now, from wherever the game is, without unwinding: the recording gets its
  // end line "# end: HOW".
  void cutOff(std::string_view how);

 private:
  std::ostream& err_;
  std::optional<ScriptSource> script_;
  std::optional<console::Language> replayLanguage_;
  std::unique_ptr<ScriptWriter> writer_;
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<RecordingHost> recording_;
  std::unique_ptr<ReplayHost> replay_;
};

}  // namespace kw58::host
