#include "host/script/script_source.h"

#include "host/script/recording_language.h"

namespace kw58::host {

struct ScriptSource::FileLines {
  explicit FileLines(const std::string& path) : file(path, "the script"), lines(file, path) {}

  // The next line's command, or nothing at the end of the file.
  std::optional<ScriptCommand> next(const std::string& fileName) {
    if (first) {
      std::optional<ScriptCommand> command = std::move(first);
      first.reset();
      return command;
    }
    for (;;) {
      std::optional<std::string_view> line;
      try {
        line = lines.next();
      } catch (const InputFileError& error) {
        throw ScriptError(error.what());
      }
      if (!line) return std::nullopt;
      std::optional<ScriptCommand> command = parseScriptLine(*line, fileName, lines.lineNumber());
      if (command) return command;
      if (const auto named = headOnly ? languageOfHeadLine(*line) : std::nullopt) language = named;
    }
  }

  InputFile file;
  LineReader lines;
  // Set while the head, the comments before the first command, is read.
  bool headOnly = true;
  std::optional<console::Language> language;
  // The first command, read with the head before the run starts.
  std::optional<ScriptCommand> first;
};

ScriptSource::ScriptSource(Script script)
    : fileName_(script.fileName), script_(std::move(script)), language_(script_.language) {}
ScriptSource::ScriptSource(ScriptSource&&) noexcept = default;
ScriptSource& ScriptSource::operator=(ScriptSource&&) noexcept = default;
ScriptSource::~ScriptSource() = default;

ScriptSource ScriptSource::open(const std::string& path) {
  ScriptSource source;
  source.fileName_ = path;
  try {
    source.file_ = std::make_unique<FileLines>(path);
  } catch (const InputFileError& error) {
    throw ScriptError(error.what());
  }
  if (source.file_->file.canRewind()) {
    while (source.file_->next(path)) {
    }
    try {
      source.file_->lines.rewind();
    } catch (const InputFileError& error) {
      throw ScriptError(error.what());
    }
  }
  // The head tells the language the game starts in, so it is read before the game starts; a
  // FIFO's too, up to its first command.
  source.file_->language.reset();
  source.file_->first = source.file_->next(path);
  source.file_->headOnly = false;
  source.language_ = source.file_->language;
  return source;
}

std::optional<ScriptCommand> ScriptSource::next() {
  if (file_) return file_->next(fileName_);
  if (next_ >= script_.commands.size()) return std::nullopt;
  return script_.commands[next_++];
}

}  // namespace kw58::host
