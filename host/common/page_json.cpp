/*
 * Builds compact JSON by appending to one string, with no document tree in between. Names and text
 * values go through appendString, which does the quoting and escaping. The helpers for single
 * fields leave a trailing comma, which closeObject turns into the final brace. appendRows leaves
 * none, so keyTableJson puts in the comma between its two arrays and the closing brace itself.
 */
#include "host/common/page_json.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace kw58::host {
namespace {

constexpr std::string_view kNoScreen = "none";
constexpr unsigned char kFirstPrintable = 0x20;

// A JSON string; the tables hold UTF-8, which JSON carries as it is.
void appendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < kFirstPrintable) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendField(std::string& out, std::string_view name, std::string_view value) {
  appendString(out, name);
  out += ':';
  appendString(out, value);
  out += ',';
}

void appendFlag(std::string& out, std::string_view name, bool value) {
  appendString(out, name);
  out += value ? ":true," : ":false,";
}

void appendRows(std::string& out, std::string_view name, std::span<const console::KeyRow> rows,
                console::Language language) {
  appendString(out, name);
  out += ":[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The comma goes before each row but the first, so an empty span gives a valid [].
    if (i > 0) out += ',';
    out += "{\"key\":";
    appendString(out, rows[i].token);
    out += ",\"word\":";
    appendString(out, rows[i].wordIn(language));
    out += '}';
  }
  out += ']';
}

void appendNumber(std::string& out, std::string_view name, int value) {
  appendString(out, name);
  out += ':';
  out += std::to_string(value);
  out += ',';
}

// Leaves the object open after a trailing comma, so pictureLayoutJson can add its own fields
// behind the rectangle's.
void appendRect(std::string& out, const PixelRect& rect) {
  appendNumber(out, "x", rect.x);
  appendNumber(out, "y", rect.y);
  appendNumber(out, "width", rect.width);
  appendNumber(out, "height", rect.height);
}

// Every field is written with a comma after it; the object ends where the last one was.
std::string closeObject(std::string out) {
  // Overwrites the last character, so at least one field must have been appended: on a bare "{"
  // this would replace the opening brace.
  out.back() = '}';
  return out;
}

}  // namespace

std::string keyTableJson(const console::KeyTable* keys, console::Language language) {
  const console::KeyTable none{kNoScreen, "", "", false, false, {}, {}};
  // A null pointer takes the same path as a real table; the reference binds to either one without
  // a copy.
  const console::KeyTable& table = keys == nullptr ? none : *keys;
  std::string out = "{";
  appendField(out, "screen", table.screen);
  appendField(out, "phase", table.phase);
  appendField(out, "channel", table.channel);
  // Only a watched recording's table has it.
  if (!table.shows.empty()) appendField(out, "shows", table.shows);
  appendField(out, "screens", console::languageName(language));
  appendFlag(out, "anyKey", table.anyKey);
  appendFlag(out, "text", table.text);
  appendRows(out, "keys", table.keys, language);
  out += ',';
  appendRows(out, "moreKeys", table.moreKeys, language);
  out += '}';
  return out;
}

std::string pictureLayoutJson(const PictureLayout& layout) {
  std::string out = "{";
  appendRect(out, layout.picture);
  appendNumber(out, "columnScale", layout.repeatX);
  appendNumber(out, "rowScale", layout.repeatY);
  appendFlag(out, "interpolated", layout.interpolated);
  return closeObject(std::move(out));
}

std::string pixelRectJson(const PixelRect& rect) {
  std::string out = "{";
  appendRect(out, rect);
  return closeObject(std::move(out));
}

}  // namespace kw58::host
