#include "host/script/recording_language.h"

#include <algorithm>

namespace kw58::host {
namespace {

constexpr std::string_view kOptionsLead = "options:";
constexpr std::string_view kLangOption = "--lang";

// The words of `text` between blanks.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = text.find(' ');
    words.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  }
  return words;
}

// The value of the last --lang among `words` ("--lang en" or "--lang=en"), or empty.
std::string_view langValue(const std::vector<std::string_view>& words) {
  std::string_view value;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == kLangOption && i + 1 < words.size()) {
      value = words[++i];
    } else if (word.size() > kLangOption.size() && word.starts_with(kLangOption) &&
               word[kLangOption.size()] == '=') {
      value = word.substr(kLangOption.size() + 1);
    }
  }
  return value;
}

}  // namespace

std::optional<console::Language> languageOfHeadLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  constexpr std::string_view kCommentLead = "# ";
  if (!line.starts_with(kCommentLead)) return std::nullopt;
  line.remove_prefix(kCommentLead.size());
  if (!line.starts_with(kOptionsLead)) return std::nullopt;
  line.remove_prefix(kOptionsLead.size());
  return console::languageNamed(langValue(wordsOf(line))).value_or(console::Language::Japanese);
}

std::vector<std::string> headInLanguage(std::vector<std::string> head, console::Language language) {
  const bool english = language == console::Language::English;
  const std::string named = " " + std::string(kLangOption) + " " +
                            std::string(console::languageName(console::Language::English));
  for (std::string& line : head) {
    if (!line.starts_with(kOptionsLead)) continue;
    const std::vector<std::string_view> words =
        wordsOf(std::string_view(line).substr(kOptionsLead.size()));
    const std::string assigned = std::string(kLangOption) + "=";
    const auto isLang = [&](std::string_view word) {
      return word == kLangOption || word.starts_with(assigned);
    };
    // A line that names no language stays as it was written, blanks and all.
    if (std::any_of(words.begin(), words.end(), isLang)) {
      std::string kept(kOptionsLead);
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == kLangOption) {
          ++i;  // and its value
        } else if (!isLang(words[i])) {
          kept += " " + std::string(words[i]);
        }
      }
      line = kept;
    }
    if (english) line += named;
    return head;
  }
  if (english) head.push_back(std::string(kOptionsLead) + named);
  return head;
}

}  // namespace kw58::host
