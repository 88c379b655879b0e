/*
 * Turns the screen model into finished pixels, text over graphics, for either of two output
 * formats. Each public function checks its buffer, then hands a sink to one shared row loop. That
 * loop reduces a text row to glyph masks and ink colours when it enters the row's first pixel
 * line, then picks ink or palette colour for each pixel. The sink decides where a row is written
 * and whether it is converted afterwards.
 */
#include "console/compose.h"

#include <array>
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

// Calls emit(y, row) with each finished row of 640 pixels, top to bottom.
template <typename Emit>
void composeRows(const ScreenModel& screen, Emit&& emit) {
  std::array<std::uint32_t, kPaletteSize> palette{};
  for (int i = 0; i < kPaletteSize; ++i) palette[i] = paletteXrgb(screen.palette[i]);

  // Kept across pixel rows and rebuilt only at a cell's top row, so y must run upwards from 0
  // without gaps.
  TextBand band;
  std::array<std::uint32_t, kScreenWidth> line{};
  for (int y = 0; y < kScreenHeight; ++y) {
    const int glyphRow = y % kCellHeight;
    if (glyphRow == 0) buildBand(screen, y / kCellHeight + 1, band);
    const std::uint8_t* source = &screen.pixels[static_cast<std::size_t>(y) * kScreenWidth];
    std::uint32_t* out = emit.row(y, line.data());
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
          // The top bit is the leftmost pixel: bits 0x81 ink pixels 0 and 7, and the six between
          // show graphics.
          dst[i] = (bits & (0x80 >> i)) ? ink : palette[in[i] & 0xF];
        }
      }
    }
    emit.done(y, out);
  }
}

struct XrgbSink {
  std::uint32_t* pixels;
  std::size_t pitch;
  std::uint32_t* row(int y, std::uint32_t*) const {
    // Pixels go straight to the destination, so the scratch row stays unused; padding beyond pixel
    // 640 is not written.
    return pixels + static_cast<std::size_t>(y) * pitch;
  }
  void done(int, const std::uint32_t*) const {}
};

struct RgbSink {
  std::uint8_t* rgb;
  static std::uint32_t* row(int, std::uint32_t* scratch) { return scratch; }
  void done(int y, const std::uint32_t* line) const {
    std::uint8_t* out = rgb + static_cast<std::size_t>(y) * kScreenWidth * 3;
    for (int x = 0; x < kScreenWidth; ++x) {
      out[3 * x] = static_cast<std::uint8_t>(line[x] >> 16);
      out[3 * x + 1] = static_cast<std::uint8_t>(line[x] >> 8);
      out[3 * x + 2] = static_cast<std::uint8_t>(line[x]);
    }
  }
};

}  // namespace

RgbImage composeRgb(const ScreenModel& screen) {
  RgbImage image{kScreenWidth, kScreenHeight, std::vector<std::uint8_t>(kRgbImageBytes)};
  composeRgb(screen, image.rgb);
  return image;
}

void composeRgb(const ScreenModel& screen, std::span<std::uint8_t> rgb) {
  if (rgb.size() != kRgbImageBytes) {
    throw std::invalid_argument("composeRgb needs a buffer of 640 x 400 x 3 bytes");
  }
  composeRows(screen, RgbSink{rgb.data()});
}

void composeXrgb(const ScreenModel& screen, std::uint32_t* pixels, std::size_t pitchPixels) {
  // A smaller pitch would make rows overlap. The buffer's height cannot be checked here, so the
  // caller must guarantee all 400 rows.
  if (pixels == nullptr || pitchPixels < static_cast<std::size_t>(kScreenWidth)) {
    throw std::invalid_argument("composeXrgb needs 640 x 400 pixels with a pitch of >= 640");
  }
  composeRows(screen, XrgbSink{pixels, pitchPixels});
}

}  // namespace kw58::console
