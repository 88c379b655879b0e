// Build-time generator: reads one of the game's text tables, written in UTF-8 so that every text
// can be read and searched for as it appears on screen, and writes it as a C++ header of the
// Shift-JIS bytes the console writes, converted with iconv's CP932 as the hosts convert.
//
//   kw58_text_baker <table.txt> <out header.h> <the table's name in messages>
//
// A table holds, one to a line: `namespace NAME`, once, before any text; `kName = "text"`; a list
// `kName = [`, its texts one `"text"` a line, and `]`; `//` comments, which are copied; blank
// lines. A text is the bytes between its two quotes, spaces included; a quote, a backslash or a
// control character inside it is refused, and so is a character that has no Shift-JIS code or
// does not come back unchanged from its bytes, so each text stands for exactly one byte string.
//
// Every text is Japanese, and the line after it, `en "text"`, gives its English. The English
// stands in the Japanese text's cells (a double-width character takes two), so a screen keeps
// every position in both languages: a text without its English, an English without a text
// before it, and an English wider than its Japanese are refused, naming the text.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/iconv_converter.h"
#include "tools/generated_file.h"

namespace {

struct Text {
  std::string utf8;
  std::string bytes;
  std::string remark;  // a `//` comment after the text, if any
  int line = 0;
};

struct TranslatedText {
  Text japanese;
  std::optional<Text> english;
};

struct Entry {
  std::string comments;  // the `//` lines and blank lines before it, as they stand
  std::string name;
  bool list = false;
  std::vector<TranslatedText> texts;
};

struct Table {
  std::string preamble;  // the comments before the namespace line: what the table is
  std::string ns;
  std::vector<Entry> entries;
  std::string trailing;  // comments after the last entry
};

bool isLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

class Baker {
 public:
  explicit Baker(std::string source) : source_(std::move(source)) {}

  Table read(std::istream& in) {
    Table table;
    std::string pending;
    std::string line;
    Entry* open = nullptr;
    std::set<std::string> names;
    // The text an `en` line may translate: the one on the line just before it.
    TranslatedText* last = nullptr;
    while (std::getline(in, line)) {
      ++lineNumber_;
      const std::string body = trim(line);
      if (body.rfind(kEnglishLead, 0) == 0) {
        if (last == nullptr || last->english)
          fail("an English text with no Japanese text before it");
        last->english = readText(body.substr(kEnglishLead.size() - 1));
        last = nullptr;
        continue;
      }
      last = nullptr;
      if (open != nullptr) {
        if (body == "]") {
          if (open->texts.empty()) fail("an empty list");
          open = nullptr;
        } else {
          open->texts.push_back({readText(body), std::nullopt});
          last = &open->texts.back();
        }
        continue;
      }
      if (body.empty() || body.rfind("//", 0) == 0) {
        pending += body + "\n";
        continue;
      }
      if (body.rfind("namespace ", 0) == 0) {
        if (!table.ns.empty()) fail("a second namespace");
        table.ns = trim(body.substr(10));
        table.preamble = pending;
        pending.clear();
        continue;
      }
      if (table.ns.empty()) fail("a text before the namespace line");
      const auto equals = body.find(" = ");
      if (equals == std::string::npos) fail("expected `kName = \"text\"` or `kName = [`");
      Entry entry;
      entry.comments = pending;
      pending.clear();
      entry.name = body.substr(0, equals);
      if (entry.name.size() < 2 || entry.name[0] != 'k') fail("a name is kSomething");
      if (!names.insert(entry.name).second) fail("a second " + entry.name);
      const std::string value = body.substr(equals + 3);
      table.entries.push_back(entry);
      if (value == "[") {
        table.entries.back().list = true;
        open = &table.entries.back();
      } else {
        table.entries.back().texts.push_back({readText(value), std::nullopt});
        last = &table.entries.back().texts.back();
      }
    }
    if (open != nullptr) fail("a list without its closing ]");
    if (table.ns.empty()) fail("no namespace line");
    table.trailing = pending;
    for (const Entry& entry : table.entries) checkEnglish(entry);
    return table;
  }

 private:
  static constexpr std::string_view kEnglishLead = "en \"";
  static constexpr char kWideBlank[] = "\x81\x40";  // U+3000 in Shift-JIS

  [[noreturn]] void fail(const std::string& message) const { failAt(lineNumber_, message); }

  [[noreturn]] void failAt(int line, const std::string& message) const {
    throw std::runtime_error(source_ + ":" + std::to_string(line) + ": " + message);
  }

  // The cells up to the last that is not blank (an ideographic space is a blank too).
  static std::size_t writtenCells(const std::string& bytes) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < bytes.size();) {
      const bool wide = isLeadByte(static_cast<std::uint8_t>(bytes[i])) && i + 1 < bytes.size();
      const std::size_t size = wide ? 2 : 1;
      const bool blank = wide ? bytes.compare(i, 2, kWideBlank) == 0 : bytes[i] == ' ';
      i += size;
      if (!blank) written = i;
    }
    return written;
  }

  // Each text has its English, no wider than itself: in Shift-JIS a character's bytes are its
  // cells, so the widths are byte counts.
  void checkEnglish(const Entry& entry) const {
    for (std::size_t i = 0; i < entry.texts.size(); ++i) {
      const TranslatedText& text = entry.texts[i];
      const std::string name =
          entry.name + (entry.list ? "[" + std::to_string(i) + "]" : std::string());
      if (!text.english) failAt(text.japanese.line, name + " has no English text (en \"...\")");
      const std::size_t japanese = text.japanese.bytes.size();
      const std::size_t english = text.english->bytes.size();
      if (english > japanese) {
        failAt(text.english->line, name + ": the English text is " + std::to_string(english) +
                                       " cells wide, wider than its Japanese text's " +
                                       std::to_string(japanese));
      }
      // A menu line's trailing blanks clear what a longer line written there before left: the
      // English may not write where its Japanese text only clears.
      const std::size_t japaneseWritten = writtenCells(text.japanese.bytes);
      const std::size_t englishWritten = writtenCells(text.english->bytes);
      if (englishWritten > japaneseWritten) {
        failAt(text.english->line, name + ": the English text writes " +
                                       std::to_string(englishWritten) +
                                       " cells before its trailing blanks, its Japanese text " +
                                       std::to_string(japaneseWritten));
      }
    }
  }

  static std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
  }

  // `"text"`, optionally followed by `// remark`.
  Text readText(const std::string& body) {
    if (body.empty() || body[0] != '"') fail("expected a text in double quotes");
    const auto close = body.find('"', 1);
    if (close == std::string::npos) fail("a text without its closing quote");
    Text text;
    text.line = lineNumber_;
    text.utf8 = body.substr(1, close - 1);
    const std::string rest = trim(body.substr(close + 1));
    if (!rest.empty()) {
      if (rest.rfind("//", 0) != 0) fail("only a // comment may follow a text");
      text.remark = rest;
    }
    for (const char c : text.utf8) {
      const auto byte = static_cast<std::uint8_t>(c);
      if (byte < 0x20 || byte == 0x7F || c == '\\') fail("a control character or \\ in a text");
    }
    const auto bytes = toShiftJis_.convert(text.utf8);
    if (!bytes) fail("not UTF-8, or a character with no Shift-JIS code");
    const auto back = fromShiftJis_.convert(*bytes);
    if (!back || *back != text.utf8) {
      fail("a character that Shift-JIS gives back as another one: write that one");
    }
    text.bytes = *bytes;
    return text;
  }

  std::string source_;
  int lineNumber_ = 0;
  kw58::host::IconvConverter toShiftJis_{"CP932", "UTF-8"};
  kw58::host::IconvConverter fromShiftJis_{"UTF-8", "CP932"};
};

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

enum class Encoding { ShiftJis, Utf8 };

// A C++ string literal of `bytes`: printable ASCII as itself, every other byte as \xHH, the
// second byte of a Shift-JIS double-width character included. A hex escape would swallow a hex
// digit after it, so the literal is split there.
std::string literal(const std::string& bytes, Encoding encoding) {
  std::string out = "\"";
  bool afterEscape = false;
  bool trail = false;
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (!trail && byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      if (afterEscape && isHexDigit(c)) out += "\" \"";
      out += c;
      afterEscape = false;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
      out += escape;
      afterEscape = true;
      trail = !trail && encoding == Encoding::ShiftJis && isLeadByte(byte);
      continue;
    }
    trail = false;
  }
  return out + "\"";
}

std::string lineOf(const Text& text, const std::string& lead) {
  std::string out = lead + literal(text.bytes, Encoding::ShiftJis) + ",";
  out += "  // \"" + text.utf8 + "\"";
  if (!text.remark.empty()) out += " " + text.remark.substr(2);
  return out + "\n";
}

// The stem of "folder/name_texts.txt" as kNameTexts.
std::string tableConstantOf(const std::string& source) {
  std::string stem = source.substr(source.find_last_of('/') + 1);
  stem.resize(std::min(stem.size(), stem.find('.')));
  std::string name = "k";
  bool upper = true;
  for (const char c : stem) {
    if (c == '_') {
      upper = true;
    } else {
      name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      upper = false;
    }
  }
  return name;
}

std::string header(const Table& table, const std::string& source) {
  std::ostringstream out;
  out << "// Generated by kw58_text_baker from " << source << ": edit that table, not this file.\n"
      << table.preamble << "#pragma once\n\n#include <array>\n#include <string_view>\n\n"
      << "#include \"console/language.h\"\n\n"
      << "namespace " << table.ns << " {\n";
  std::size_t count = 0;
  std::string pairs;
  const auto pair = [&pairs, &count](const Text& text, const std::string& constant) {
    pairs += "    {" + literal(text.utf8, Encoding::Utf8) + ", " + constant + "},\n";
    ++count;
  };
  for (const Entry& entry : table.entries) {
    out << entry.comments;
    if (entry.list) {
      out << "inline constexpr console::Translated<std::array<std::string_view, "
          << entry.texts.size() << ">> " << entry.name << " = {{{\n";
      for (std::size_t i = 0; i < entry.texts.size(); ++i) {
        out << lineOf(entry.texts[i].japanese, "    ");
        pair(entry.texts[i].japanese, entry.name + ".japanese[" + std::to_string(i) + "]");
      }
      out << "}}, {{\n";
      for (std::size_t i = 0; i < entry.texts.size(); ++i) {
        out << lineOf(*entry.texts[i].english, "    ");
        pair(*entry.texts[i].english, entry.name + ".english[" + std::to_string(i) + "]");
      }
      out << "}}};\n";
    } else {
      const TranslatedText& text = entry.texts.front();
      out << "inline constexpr console::Translated<std::string_view> " << entry.name << " = {\n"
          << lineOf(text.japanese, "    ") << lineOf(*text.english, "    ") << "};\n";
      pair(text.japanese, entry.name + ".japanese");
      pair(*text.english, entry.name + ".english");
    }
  }
  out << table.trailing << "\n"
      << "// Every text above, Japanese and English, as the table writes it (UTF-8) beside its\n"
      << "// bytes, for the test that converts each one again the way the hosts do.\n"
      << "inline constexpr std::array<std::array<std::string_view, 2>, " << count << "> "
      << tableConstantOf(source) << " = {{\n"
      << pairs << "}};\n\n}  // namespace " << table.ns << "\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kw58_text_baker <table.txt> <out header.h> <table name>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const Table table = Baker(argv[3]).read(in);
    kw58::tools::writeGeneratedFile(argv[2], header(table, argv[3]));
  } catch (const std::exception& e) {
    std::cerr << "kw58_text_baker: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
