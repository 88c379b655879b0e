// A recording's language: read from its head's options line (an old one without --lang is
// Japanese, a script without the line has none), and written into the head of a new one.
#include "host/script/recording_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/script/script_command.h"

namespace kw58::host {
namespace {

using console::Language;

TEST(RecordingLanguage, TheOptionsLineNamesIt) {
  struct Case {
    const char* name;
    const char* line;
    std::optional<Language> language;
  };
  const Case kCases[] = {
      {"English", "# options: --square --lang en --record a.kw58", Language::English},
      {"English, with =", "# options: --lang=en", Language::English},
      {"Japanese asked for", "# options: --lang ja", Language::Japanese},
      {"the last one holds", "# options: --lang en --lang ja", Language::Japanese},
      {"made before languages", "# options: --square --scale 1 --record big-win.kw58",
       Language::Japanese},
      {"no options at all", "# options:", Language::Japanese},
      {"written on Windows", "# options: --lang en\r", Language::English},
      {"a file named en", "# options: --record en", Language::Japanese},
      {"a recording's first line", "# kw58 0.1.0 recording", Language::Japanese},
      {"the page's line", "# the web page", std::nullopt},
      {"a command", "key g", std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(languageOfHeadLine(c.line), c.language);
  }
}

TEST(RecordingLanguage, AHeadIsWrittenToNameIt) {
  struct Case {
    const char* name;
    std::vector<std::string> head;
    Language language;
    std::vector<std::string> written;
  };
  const std::string kFirst = "kw58 9.9.9 recording";
  const std::vector<Case> kCases = {
      {"Japanese: as it was",
       {kFirst, "options: --square  --record a b.kw58"},
       Language::Japanese,
       {kFirst, "options: --square  --record a b.kw58"}},
      {"English is added",
       {kFirst, "options: --square"},
       Language::English,
       {kFirst, "options: --square --lang en"}},
      {"a --lang given goes",
       {kFirst, "options: --lang ja --continue --lang=en"},
       Language::English,
       {kFirst, "options: --continue --lang en"}},
      {"and Japanese needs none",
       {kFirst, "options: --lang en --continue"},
       Language::Japanese,
       {kFirst, "options: --continue"}},
      {"the page's head gets the line",
       {kFirst, "the web page"},
       Language::English,
       {kFirst, "the web page", "options: --lang en"}},
      {"and in Japanese none",
       {kFirst, "the web page"},
       Language::Japanese,
       {kFirst, "the web page"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(headInLanguage(c.head, c.language), c.written);
  }
}

// A script read whole and a script file both know their head's language before the first
// command; a comment after a command is no head.
TEST(RecordingLanguage, AScriptKnowsItsHeadsLanguage) {
  EXPECT_EQ(parseScript("# kw58 1 recording\n# options: --lang en\nkey g\n", "a").language,
            Language::English);
  EXPECT_EQ(parseScript("# options: --square\nkey g\n", "a").language, Language::Japanese);
  EXPECT_EQ(parseScript("key g\n# options: --lang en\n", "a").language, std::nullopt);
  EXPECT_EQ(parseScript("key g\n", "a").language, std::nullopt);
  // The page's recordings: Japanese ones name no language.
  EXPECT_EQ(parseScript("# kw58 1 recording\n# the web page\nkey g\n", "a").language,
            Language::Japanese);
  EXPECT_EQ(parseScript("# kw58 1 recording\n# the web page\n# options: --lang en\nkey g\n", "a")
                .language,
            Language::English);
}

}  // namespace
}  // namespace kw58::host
