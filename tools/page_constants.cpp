// Writes what the page takes from the game's own rules as an ES module (constants.js, bundled
// into the page's script), so that the page states none of them again: the picture's size, the
// entry cursor's blink, the exit status of a fault, the lines of a record the page looks for
// and the names of the keys. With --key-tables FILE it also writes every key table the page can
// be sent, as the page gets them (host/common/page_json.h), for the test that holds the page's
// key texts to them.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "console/key_tokens.h"
#include "console/screen_model.h"
#include "game/flow.h"
#include "host/common/entry_cursor.h"
#include "host/common/exit_status.h"
#include "host/common/page_json.h"
#include "host/recording/replay_host.h"
#include "host/script/script_command.h"
#include "tools/generated_file.h"

namespace {

using namespace kw58;

// A JavaScript string of plain ASCII text, which these all are.
std::string jsString(std::string_view text) {
  return "'" + std::string(text) + "'";
}

std::string constant(std::string_view name, const std::string& value) {
  return "export const " + std::string(name) + " = " + value + ";\n";
}

std::string constant(std::string_view name, long long value) {
  return constant(name, std::to_string(value));
}

std::string constantsModule() {
  std::string out =
      "// Written by tools/page_constants.cpp from the game's own rules at build time.\n";
  out += constant("kScreenWidth", console::kScreenWidth);
  out += constant("kScreenHeight", console::kScreenHeight);
  out += constant("kCellWidth", console::kCellWidth);
  out += constant("kCellHeight", console::kCellHeight);
  out += constant("kTextColumns", console::kTextColumns);
  out += constant("kTextRows", console::kTextRows);
  std::string colours = "[";
  for (const console::Rgb colour : console::kTextColours) {
    char css[16];
    std::snprintf(css, sizeof css, "'#%02x%02x%02x'", colour.red, colour.green, colour.blue);
    if (colours.size() > 1) colours += ", ";
    colours += css;
  }
  out += constant("kTextColours", colours + "]");
  out += constant("kEntryCursorRows", host::kEntryCursorRows);
  out += constant("kCursorBlinkHalfPeriodMs",
                  std::chrono::milliseconds(host::kEntryCursorBlinkHalfPeriod).count());
  out += constant("kExitInternalError", host::exitStatus(host::ExitStatus::InternalError));
  out += constant("kRecordEndLine",
                  jsString(std::string(host::kCommentLead) + std::string(host::kEndComment)));
  out += constant("kRecordKeyLine", jsString(host::kKeyLineLead));
  std::string named = "[";
  for (const std::string_view token : console::namedKeyTokens()) {
    if (named.size() > 1) named += ", ";
    named += jsString(token);
  }
  out += constant("kNamedKeys", named + "]");
  out += constant("kFunctionKeys", console::keys::kFunctionKeys);
  out += constant("kFunctionPrefix", jsString(console::kFunctionPrefix));
  out += constant("kShiftedFunctionPrefix", jsString(console::kShiftedFunctionPrefix));
  out += constant("kCtrlPrefix", jsString(console::kCtrlPrefix));
  return out;
}

// Every table in both languages, one JSON object a line inside an array.
std::string keyTablesJson() {
  console::KeyTables tables = game::everyKeyTable();
  const console::KeyTables replay = host::replayKeyTables();
  tables.insert(tables.end(), replay.begin(), replay.end());
  std::string out = "[\n";
  bool first = true;
  for (const console::Language language :
       {console::Language::Japanese, console::Language::English}) {
    for (const console::KeyTable* table : tables) {
      if (!first) out += ",\n";
      first = false;
      out += host::keyTableJson(table, language);
    }
  }
  return out + "\n]\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kKeyTablesOption = "--key-tables";
  if (argc != 2 && !(argc == 4 && argv[2] == kKeyTablesOption)) {
    std::fprintf(stderr, "usage: %s CONSTANTS.js [--key-tables FILE.json]\n", argv[0]);
    return 2;
  }
  try {
    kw58::tools::writeGeneratedFile(argv[1], constantsModule());
    if (argc == 4) kw58::tools::writeGeneratedFile(argv[3], keyTablesJson());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
