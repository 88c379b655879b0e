#include "host/script/script_source.h"
#include "host/platform/outside_text.h"

#include <algorithm>

#include "host/script/recording_language.h"

namespace kw58::host {

struct ScriptSource::FileLines {
  explicit FileLines(const std::string& path)
      : file(path, "the script"), lines(file, quoteOutsidePath(path)) {}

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

struct ScriptSource::TextLines {
  std::optional<ScriptCommand> next(const std::string& fileName) {
    while (position < text.size()) {
      const std::size_t end = std::min(text.find('\n', position), text.size());
      const std::string_view line(text.data() + position, end - position);
      position = end + 1;
      std::optional<ScriptCommand> command = parseScriptLine(line, fileName, ++lineNumber);
      if (command) return command;
    }
    return std::nullopt;
  }

  std::string text;
  std::size_t position = 0;
  int lineNumber = 0;
};

ScriptSource::ScriptSource(Script script)
    : fileName_(script.fileName), script_(std::move(script)), language_(script_.language) {}
ScriptSource::ScriptSource(ScriptSource&&) noexcept = default;
ScriptSource& ScriptSource::operator=(ScriptSource&&) noexcept = default;
ScriptSource::~ScriptSource() = default;

ScriptSource ScriptSource::open(const std::string& path) {
  ScriptSource source;
  // Messages name the file quoted, as every message shows outside text.
  source.fileName_ = quoteOutsidePath(path);
  try {
    source.file_ = std::make_unique<FileLines>(path);
  } catch (const InputFileError& error) {
    throw ScriptError(error.what());
  }
  if (source.file_->file.canRewind()) {
    while (source.file_->next(source.fileName_)) {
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

ScriptSource ScriptSource::fromText(std::string text, const std::string& fileName) {
  ScriptSource source;
  source.fileName_ = fileName;
  source.text_ = std::make_unique<TextLines>();
  source.text_->text = std::move(text);
  return source;
}

double ScriptSource::progress() const {
  if (!text_ || text_->text.empty()) return 0;
  return static_cast<double>(std::min(text_->position, text_->text.size())) /
         static_cast<double>(text_->text.size());
}

std::optional<ScriptCommand> ScriptSource::next() {
  if (file_) return file_->next(fileName_);
  if (text_) return text_->next(fileName_);
  if (next_ >= script_.commands.size()) return std::nullopt;
  return script_.commands[next_++];
}

}  // namespace kw58::host
