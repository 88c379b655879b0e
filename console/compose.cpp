#include "console/compose.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "console/font.h"
#include "console/shift_jis.h"

namespace kw58::console {
namespace {

constexpr std::uint8_t kSpace = 0x20;
constexpr std::uint16_t kFullWidthSpaceJis = 0x2121;

// One text row reduced to what the pixel loop needs: for every pixel row of the cell band, one
// glyph byte per cell (leftmost pixel in the top bit), and the colour of each cell's glyph.
struct TextBand {
  std::array<std::array<std::uint8_t, kTextColumns>, kCellHeight> mask{};
  std::array<std::uint32_t, kTextColumns> colour{};
};

// Masking with 7 keeps any colour byte inside the eight text colours. Red 255, green 0, blue 0
// packs to 0xFFFF0000.
std::uint32_t textXrgb(std::uint8_t colour) {
  const Rgb& c = kTextColours[colour & 7];
  return 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

// A double-width character needs its Lead cell followed by its Trail cell; a half left over
// after the other was overwritten draws nothing. Spaces, single and full-width, draw nothing.
void buildBand(const ScreenModel& screen, int row, TextBand& band) {
  // Skipped cells never write their mask, so glyphs of the previous text row would show through
  // without this clearing.
  for (auto& line : band.mask) line.fill(0);
  // Rows count from 1 but cells from 0: with 80 columns, row 3 starts at cell 160.
  const TextCell* cells = &screen.cells[static_cast<std::size_t>(row - 1) * kTextColumns];
  for (int c = 0; c < kTextColumns; ++c) {
    const TextCell& cell = cells[c];
    band.colour[c] = textXrgb(cell.colour);
    if (cell.kind == CellKind::Single) {
      if (cell.byte == kSpace) continue;
      const SingleGlyph glyph = singleGlyph(cell.byte);
      for (int y = 0; y < kCellHeight; ++y) band.mask[y][c] = glyph[y];
      continue;
    }
    if (cell.kind != CellKind::Lead || c + 1 >= kTextColumns ||
        cells[c + 1].kind != CellKind::Trail) {
      continue;
    }
    const std::uint16_t jis = shiftJisToJis(cell.byte, cells[c + 1].byte);
    // Both halves take the Lead cell's colour, whatever the Trail cell holds.
    band.colour[c + 1] = band.colour[c];
    if (jis != kFullWidthSpaceJis) {
      const DoubleGlyph glyph = doubleGlyph(jis);
      for (int y = 0; y < kCellHeight; ++y) {
        // The glyph bytes alternate left half, right half: pixel row 5 uses bytes 10 and 11.
        band.mask[y][c] = glyph[2 * y];
        band.mask[y][c + 1] = glyph[2 * y + 1];
      }
    }
    // Steps over the Trail cell just drawn. An unpaired Lead skips this, so the cell after it is
    // still examined in its own right.
    ++c;
  }
}

// 32-bit pixels, `pitch` pixels from one row's start to the next.
void composeXrgbRows(const ScreenModel& screen, std::uint32_t* pixels, std::size_t pitch) {
  std::array<std::uint32_t, kPaletteSize> palette{};
  for (int i = 0; i < kPaletteSize; ++i) palette[i] = paletteXrgb(screen.palette[i]);

  TextBand band;
  for (int y = 0; y < kScreenHeight; ++y) {
    const int glyphRow = y % kCellHeight;
    if (glyphRow == 0) buildBand(screen, y / kCellHeight + 1, band);
    const std::uint8_t* source = &screen.pixels[static_cast<std::size_t>(y) * kScreenWidth];
    std::uint32_t* out = pixels + static_cast<std::size_t>(y) * pitch;
    const auto& mask = band.mask[glyphRow];
    for (int c = 0; c < kTextColumns; ++c) {
      const std::uint8_t bits = mask[c];
      const std::uint8_t* in = source + c * kCellWidth;
      std::uint32_t* dst = out + c * kCellWidth;
      if (bits == 0) {
        for (int i = 0; i < kCellWidth; ++i) dst[i] = palette[in[i] & 0xF];
      } else {
        const std::uint32_t ink = band.colour[c];
        for (int i = 0; i < kCellWidth; ++i) {
          dst[i] = (bits & (0x80 >> i)) ? ink : palette[in[i] & 0xF];
        }
      }
    }
  }
}

// The picture's own bytes, three to a pixel, written straight from the screen: a cell of one
// colour and no glyph (most of every screen) is one copy of its colour's run of eight pixels,
// any other cell a pixel at a time. Only the text rows' bands that `bands` marks are written.
// A replay hashes this picture at every `check` line, so its cost is a kept game's.
void writeRgbBands(const ScreenModel& screen, std::uint8_t* rgb,
                   const std::array<bool, kTextRows>& bands) {
  constexpr int kPixelBytes = 3;
  constexpr int kCellBytes = kCellWidth * kPixelBytes;
  constexpr std::size_t kRowBytes = static_cast<std::size_t>(kScreenWidth) * kPixelBytes;
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  static_assert(kCellWidth == sizeof(std::uint64_t));
  // Red, green, blue and a spare byte: a pixel is written as four bytes, the next pixel's
  // write covering the spare one (the cell's last pixel is written as three).
  using Colour = std::array<std::uint8_t, 4>;
  const auto bytesOf = [](std::uint32_t xrgb) {
    return Colour{static_cast<std::uint8_t>(xrgb >> 16), static_cast<std::uint8_t>(xrgb >> 8),
                  static_cast<std::uint8_t>(xrgb), 0};
  };
  std::array<Colour, kPaletteSize> colour{};
  std::array<std::array<std::uint8_t, kCellBytes>, kPaletteSize> run{};
  for (int i = 0; i < kPaletteSize; ++i) {
    colour[i] = bytesOf(paletteXrgb(screen.palette[i]));
    for (int x = 0; x < kCellWidth; ++x) {
      std::memcpy(run[i].data() + x * kPixelBytes, colour[i].data(), kPixelBytes);
    }
  }

  const auto noGlyph = [](const std::array<std::uint8_t, kTextColumns>& mask) {
    return std::all_of(mask.begin(), mask.end(), [](std::uint8_t bits) { return bits == 0; });
  };
  TextBand band;
  for (int row = 0; row < kTextRows; ++row) {
    if (!bands[static_cast<std::size_t>(row)]) continue;
    buildBand(screen, row + 1, band);
    bool previousNoGlyph = false;  // the row above may be another band's, not written now
    for (int glyphRow = 0; glyphRow < kCellHeight; ++glyphRow) {
      const auto y = static_cast<std::size_t>(row * kCellHeight + glyphRow);
      const std::uint8_t* in = &screen.pixels[y * kScreenWidth];
      std::uint8_t* out = rgb + y * kRowBytes;
      const auto& mask = band.mask[glyphRow];
      // A row of graphics alone like the one above it (a box, the background) is that row
      // again.
      const bool rowNoGlyph = noGlyph(mask);
      const bool again =
          rowNoGlyph && previousNoGlyph && std::memcmp(in, in - kScreenWidth, kScreenWidth) == 0;
      previousNoGlyph = rowNoGlyph;
      if (again) {
        std::memcpy(out, out - kRowBytes, kRowBytes);
        continue;
      }
      for (int c = 0; c < kTextColumns; ++c, in += kCellWidth, out += kCellBytes) {
        const unsigned bits = mask[c];
        std::uint64_t eight = 0;
        std::memcpy(&eight, in, sizeof eight);
        if (bits == 0 && eight == (eight & 0xFFu) * kEveryByte) {
          std::memcpy(out, run[in[0] & 0xF].data(), kCellBytes);
          continue;
        }
        const Colour ink = bytesOf(band.colour[c]);
        const auto pixel = [&](int i) {
          return (bits & (0x80u >> i)) != 0 ? ink.data() : colour[in[i] & 0xF].data();
        };
        for (int i = 0; i < kCellWidth - 1; ++i) {
          std::memcpy(out + i * kPixelBytes, pixel(i), sizeof(Colour));
        }
        std::memcpy(out + (kCellWidth - 1) * kPixelBytes, pixel(kCellWidth - 1), kPixelBytes);
      }
    }
  }
}

}  // namespace

RgbImage composeRgb(const ScreenModel& screen) {
  RgbImage image{kScreenWidth, kScreenHeight, std::vector<std::uint8_t>(kRgbImageBytes)};
  composeRgb(screen, image.rgb);
  return image;
}

void composeRgb(const ScreenModel& screen, std::span<std::uint8_t> rgb) {
  std::array<bool, kTextRows> every{};
  every.fill(true);
  composeRgbBands(screen, rgb, every);
}

void composeRgbBands(const ScreenModel& screen, std::span<std::uint8_t> rgb,
                     const std::array<bool, kTextRows>& bands) {
  if (rgb.size() != kRgbImageBytes) {
    throw std::invalid_argument("composeRgb needs a buffer of 640 x 400 x 3 bytes");
  }
  writeRgbBands(screen, rgb.data(), bands);
}

void composeXrgb(const ScreenModel& screen, std::uint32_t* pixels, std::size_t pitchPixels) {
  if (pixels == nullptr || pitchPixels < static_cast<std::size_t>(kScreenWidth)) {
    throw std::invalid_argument("composeXrgb needs 640 x 400 pixels with a pitch of >= 640");
  }
  composeXrgbRows(screen, pixels, pitchPixels);
}

}  // namespace kw58::console
