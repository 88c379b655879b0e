#include "host/common/snapshot.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/compose.h"
#include "host/common/outside_text.h"
#include "host/common/sjis.h"

namespace kw58::host {
namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

std::string singleCharacter(const console::TextCell& cell) {
  // A control byte would break the line structure; the picture shows a box for it too.
  if (cell.byte < kFirstPrintable || cell.byte == kDelete) return kReplacementCharacter;
  const char byte = static_cast<char>(cell.byte);
  return shiftJisToUtf8(std::string_view(&byte, 1)).value_or(kReplacementCharacter);
}

std::string pairCharacter(const console::TextCell& lead, const console::TextCell& trail) {
  const char pair[2] = {static_cast<char>(lead.byte), static_cast<char>(trail.byte)};
  return shiftJisToUtf8(std::string_view(pair, 2)).value_or(kReplacementCharacter);
}

// Creates or empties the file, but never writes through a symlink: a snapshot name that someone
// made a link to their own file must not empty that file.
std::FILE* openOutput(const std::string& path) {
  constexpr mode_t kFileMode = 0644;
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    throw SnapshotError("cannot open " + quoteOutsidePath(path) +
                        " for writing: " + std::strerror(errno));
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    ::close(fd);
    throw SnapshotError("cannot open " + quoteOutsidePath(path) +
                        " for writing: " + std::strerror(errno));
  }
  return file;
}

void closeOutput(std::FILE* file, const std::string& path, bool ok) {
  const bool closed = std::fclose(file) == 0;
  if (!ok || !closed) throw SnapshotError("cannot write " + quoteOutsidePath(path));
}

}  // namespace

std::string textLayer(const console::ScreenModel& screen) {
  using console::CellKind;
  std::string out;
  out.reserve(console::kTextRows * (console::kTextColumns + 1));
  for (int row = 1; row <= console::kTextRows; ++row) {
    for (int column = 1; column <= console::kTextColumns; ++column) {
      const console::TextCell& cell = screen.cell(row, column);
      const console::TextCell* next =
          column < console::kTextColumns ? &screen.cell(row, column + 1) : nullptr;
      if (cell.kind == CellKind::Single) {
        out += singleCharacter(cell);
      } else if (cell.kind == CellKind::Lead && next != nullptr && next->kind == CellKind::Trail) {
        out += pairCharacter(cell, *next);
        ++column;
      } else {
        out += ' ';
      }
    }
    out += '\n';
  }
  return out;
}

void writeSnapshotPng(const std::string& path, const console::ScreenModel& screen) {
  const console::RgbImage image = console::composeRgb(screen);
  std::FILE* file = openOutput(path);
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  const bool ok =
      png_image_write_to_stdio(&png, file, 0, image.rgb.data(), image.width * 3, nullptr) != 0 &&
      std::fflush(file) == 0;
  const std::string message = png.message;
  png_image_free(&png);
  if (!ok) {
    std::fclose(file);
    throw SnapshotError("cannot write " + quoteOutsidePath(path) + ": " +
                        (message.empty() ? std::strerror(errno) : message));
  }
  closeOutput(file, path, true);
}

void writeTextLayer(const std::string& path, const console::ScreenModel& screen) {
  const std::string text = textLayer(screen);
  std::FILE* file = openOutput(path);
  const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  closeOutput(file, path, ok);
}

}  // namespace kw58::host
