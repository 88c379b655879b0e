#include "host/script/recording_language.h"

namespace kw58::host {
namespace {

constexpr std::string_view kOptionsLead = "options:";
constexpr std::string_view kLangOption = "--lang";

// Cuts the next word (between blanks) off the front of `text`; empty at the end.
std::string_view nextWord(std::string_view& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    text = {};
    return {};
  }
  text.remove_prefix(start);
  const std::string_view word = text.substr(0, text.find(' '));
  text.remove_prefix(word.size());
  return word;
}

// "--lang=VALUE": VALUE; "--lang": the next word; anything else: nothing.
std::optional<std::string_view> langValue(std::string_view word, std::string_view& rest) {
  if (word == kLangOption) return nextWord(rest);
  if (word.starts_with(kLangOption) && word.size() > kLangOption.size() &&
      word[kLangOption.size()] == '=') {
    return word.substr(kLangOption.size() + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<console::Language> languageOfHeadLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  constexpr std::string_view kCommentLead = "# ";
  if (!line.starts_with(kCommentLead)) return std::nullopt;
  line.remove_prefix(kCommentLead.size());
  // A recording's first line: Japanese, unless its options line says otherwise.
  if (line.starts_with("kw58 ") && line.ends_with(" recording")) return console::Language::Japanese;
  if (!line.starts_with(kOptionsLead)) return std::nullopt;
  // The last --lang holds, as on the command line.
  constexpr std::string_view kLangWord = " --lang";
  const std::size_t at = line.rfind(kLangWord);
  if (at == std::string_view::npos) return console::Language::Japanese;
  std::string_view rest = line.substr(at + 1);
  const std::optional<std::string_view> value = langValue(nextWord(rest), rest);
  return value ? console::languageNamed(*value).value_or(console::Language::Japanese)
               : console::Language::Japanese;
}

std::vector<std::string> headInLanguage(std::vector<std::string> head, console::Language language) {
  const std::string named = " --lang " + std::string(console::languageName(language));
  const bool english = language == console::Language::English;
  for (std::string& line : head) {
    if (!line.starts_with(kOptionsLead)) continue;
    // A line that names no language stays as it was written, blanks and all.
    std::string_view rest = std::string_view(line).substr(kOptionsLead.size());
    std::string kept(kOptionsLead);
    bool namedBefore = false;
    for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
      if (langValue(word, rest)) {
        namedBefore = true;
      } else {
        kept += " " + std::string(word);
      }
    }
    if (namedBefore) line = kept;
    if (english) line += named;
    return head;
  }
  if (english) head.push_back(std::string(kOptionsLead) + named);
  return head;
}

}  // namespace kw58::host
