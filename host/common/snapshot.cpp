/*
 * Saves a screen as a PNG through libpng's simplified API, or as text. Both writers prepare their
 * content before openOutput touches the file, so an exception while composing leaves an existing
 * file as it was. Failures to open, write or close surface as SnapshotError.
 */
#include "host/common/snapshot.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/compose.h"
#include "host/platform/outside_text.h"
#include "host/platform/system_file.h"

namespace kw58::host {
namespace {

// Creates or empties the file, but never writes through a symlink: a snapshot name that someone
// made a link to their own file must not empty that file.
std::FILE* openOutput(const std::string& path) {
  const int fd = replaceFile(path);
  if (fd < 0) {
    throw SnapshotError("cannot open " + quoteOutsidePath(path) +
                        " for writing: " + std::strerror(errno));
  }
  // The stream owns the descriptor only once fdopen succeeds, so the failure branch must close it
  // itself.
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    ::close(fd);
    throw SnapshotError("cannot open " + quoteOutsidePath(path) +
                        " for writing: " + std::strerror(errno));
  }
  return file;
}

// Closes before looking at `ok`, so the stream is released after a failed write too. fclose
// flushes what is still buffered, so its result counts as part of the write.
void closeOutput(std::FILE* file, const std::string& path, bool ok) {
  const bool closed = std::fclose(file) == 0;
  if (!ok || !closed) throw SnapshotError("cannot write " + quoteOutsidePath(path));
}

}  // namespace

void writeSnapshotPng(const std::string& path, const console::ScreenModel& screen) {
  const console::RgbImage image = console::composeRgb(screen);
  std::FILE* file = openOutput(path);
  png_image png;
  // libpng requires the opaque pointer to be null before the call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // The stride is that of packed RGB rows, 1920 for 640 pixels.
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
