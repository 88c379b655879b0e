// The language of the game's screens. Japanese is the game as it was; English stands every
// text in the cells of its Japanese one. A game keeps the language it began with: the console
// is given it when it is made, and every screen writes its texts in the console's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kw58::console {

enum class Language : std::uint8_t { Japanese, English };

// A text (or a list of texts) of a screen in both languages; the text baker writes these.
template <typename T>
struct Translated {
  T japanese;
  T english;

  constexpr const T& in(Language language) const {
    return language == Language::English ? english : japanese;
  }
};

// The names on the command line, in window.conf, in a recording's options line and on the page.
inline constexpr std::string_view kJapaneseName = "ja";
inline constexpr std::string_view kEnglishName = "en";

constexpr std::string_view languageName(Language language) {
  return language == Language::English ? kEnglishName : kJapaneseName;
}

constexpr std::optional<Language> languageNamed(std::string_view name) {
  if (name == kJapaneseName) return Language::Japanese;
  if (name == kEnglishName) return Language::English;
  return std::nullopt;
}

}  // namespace kw58::console
