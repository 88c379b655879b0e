// The language of the screens a recording was made with, named in its head: the line
// "# options: ..." holds "--lang en" for English screens. A recording whose options line names
// no language (one made before the screens had one) is Japanese; a script with no options line
// leaves the choice to the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/language.h"

namespace kw58::host {

// The language `line`, a line of a script's head as it stands, names: a recording's first line
// ("# kw58 VERSION recording") Japanese, its options line ("# options: ...") what its --lang
// says, Japanese without one; nothing for any other line. A later line of the head overrides an
// earlier one.
std::optional<console::Language> languageOfHeadLine(std::string_view line);

// The head lines of a recording (without "# ") made to name `language`: the options line loses
// any --lang it has and gets " --lang en" for English; a head without an options line gets
// "options: --lang en" for English. Japanese needs no word: it is what a recording without one
// has.
std::vector<std::string> headInLanguage(std::vector<std::string> head, console::Language language);

}  // namespace kw58::host
