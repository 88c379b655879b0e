// The commands of a script in the order a run reaches them: from a script read whole (tests, the
// fuzzer), or from a file line by line as the run goes, so that no file costs more memory than
// its longest line, however long it is.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/common/input_file.h"
#include "host/script/script_command.h"

namespace kw58::host {

class ScriptSource {
 public:
  ScriptSource(Script script);  // NOLINT(google-explicit-constructor): a script is a source
  ScriptSource(const ScriptSource&) = delete;
  ScriptSource& operator=(const ScriptSource&) = delete;
  ScriptSource(ScriptSource&&) noexcept;
  ScriptSource& operator=(ScriptSource&&) noexcept;
  ~ScriptSource();

  // Opens the file. A regular file is checked whole first, so a mistake on its last line stops
  // the run before anything is played or written; a FIFO can only be read once, and its lines
  // are checked as the run reaches them. Throws ScriptError (the file cannot be opened or is not
  // one, a line is too long or wrong).
  static ScriptSource open(const std::string& path);
  // The script in `text`, read a line at a time as the run goes (the caller checked it whole
  // already): no more memory than the text itself, however many lines it holds.
  static ScriptSource fromText(std::string text, const std::string& fileName);

  const std::string& fileName() const { return fileName_; }
  // The screens' language the head names (see host/script/recording_language.h), if it does.
  std::optional<console::Language> language() const { return language_; }

  // How much of a text source has been read, 0 to 1; 0 for the others.
  double progress() const;

  // The next command, or nothing at the end. Throws ScriptError for a line that is wrong.
  std::optional<ScriptCommand> next();

 private:
  struct FileLines;
  struct TextLines;

  ScriptSource() = default;

  std::string fileName_;
  Script script_;
  std::size_t next_ = 0;
  std::unique_ptr<FileLines> file_;  // set when reading from a file
  std::unique_ptr<TextLines> text_;  // set when reading from a text
  std::optional<console::Language> language_;
};

// The script file opened as a source (see ScriptSource::open).
inline ScriptSource readScriptFile(const std::string& path) {
  return ScriptSource::open(path);
}

}  // namespace kw58::host
