// Build-time generator: reads the Shinonome 16-dot Gothic fonts (8 x 16 JIS X 0201 and 16 x 16
// JIS X 0208) with FreeType and writes them as C++ arrays matching console/font_data.h, so the
// program needs no font file when it runs.
//
//   kw58_font_baker <shnm8x16r.pcf.gz> <shnmk16.pcf.gz> <out font_data.cpp>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/generated_file.h"

namespace {

constexpr int kRows = 16;
// The fonts put their baseline two rows above the bottom of the 16-row cell.
constexpr int kAscent = 14;
constexpr int kJisFirst = 0x21;
constexpr int kJisLast = 0x7E;
constexpr int kJisSide = kJisLast - kJisFirst + 1;
// Bytes per output line in the generated arrays.
constexpr int kBytesPerLine = 32;

class Face {
 public:
  // `charset` is the start of the X charset registry the font must have, such as "JISX0201":
  // the character codes below are that charset's own.
  Face(FT_Library library, const std::string& path, const std::string& charset) {
    if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) {
      throw std::runtime_error("cannot open font " + path);
    }
    // Bitmap-only fonts in these encodings: FreeType selects neither the size nor a charmap
    // itself. The first charmap maps the font's own codes (the byte, or the JIS row/cell code).
    if (face_->num_fixed_sizes < 1 || FT_Select_Size(face_, 0) != 0 || face_->num_charmaps < 1 ||
        FT_Set_Charmap(face_, face_->charmaps[0]) != 0) {
      FT_Done_Face(face_);
      throw std::runtime_error("no usable bitmap size or charmap in " + path);
    }
    // A font of another size would bake glyphs that do not fit the 16-row text cell.
    if (face_->available_sizes[0].height != kRows) {
      FT_Done_Face(face_);
      throw std::runtime_error(path + " is not a 16-dot font");
    }
    const char* encoding = nullptr;
    const char* registry = nullptr;
    if (FT_Get_BDF_Charset_ID(face_, &encoding, &registry) != 0 || registry == nullptr ||
        std::string(registry).rfind(charset, 0) != 0) {
      FT_Done_Face(face_);
      throw std::runtime_error(path + " is not a " + charset + " font");
    }
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() { FT_Done_Face(face_); }

  // Rows of the glyph for `code` in a cell `width` pixels wide (8 or 16), leftmost pixel in the
  // most significant bit, or false when the font has no glyph for it.
  bool render(unsigned code, int width, std::vector<std::uint8_t>& out) {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0) return false;
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlotRec* slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows > 0) {
      throw std::runtime_error("glyph is not a 1-bit bitmap");
    }
    const int bytesPerRow = width / 8;
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(kRows * bytesPerRow), 0);
    for (int r = 0; r < static_cast<int>(bitmap.rows); ++r) {
      const int y = kAscent - slot->bitmap_top + r;
      if (y < 0 || y >= kRows) continue;
      const unsigned char* src = bitmap.buffer + r * bitmap.pitch;
      for (int c = 0; c < static_cast<int>(bitmap.width); ++c) {
        if ((src[c / 8] & (0x80 >> (c % 8))) == 0) continue;
        const int x = slot->bitmap_left + c;
        if (x < 0 || x >= width) continue;
        cell[static_cast<std::size_t>(y * bytesPerRow + x / 8)] |=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), cell.begin(), cell.end());
    return true;
  }

 private:
  FT_Face face_ = nullptr;
};

bool isBakedSingleByte(int byte) {
  return (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF);
}

void writeBytes(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << static_cast<unsigned>(bytes[i]) << ',';
    if (i % kBytesPerLine == kBytesPerLine - 1) out << '\n';
  }
  if (bytes.size() % kBytesPerLine != 0) out << '\n';
}

// The 16 x 16 glyphs as two planes: the left bytes of every glyph's rows, then the right bytes.
// Neighbouring bytes of a plane are alike far more often than a left byte and its right one, so
// the page's download (gzip) is 23 KB smaller than with the glyphs stored whole.
std::vector<std::uint8_t> leftHalvesThenRightHalves(const std::vector<std::uint8_t>& glyphs) {
  constexpr std::size_t kGlyphBytes = 32;
  constexpr std::size_t kRows = 16;
  const std::size_t count = glyphs.size() / kGlyphBytes;
  std::vector<std::uint8_t> planes(glyphs.size());
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    for (std::size_t row = 0; row < kRows; ++row) {
      planes[glyph * kRows + row] = glyphs[glyph * kGlyphBytes + 2 * row];
      planes[count * kRows + glyph * kRows + row] = glyphs[glyph * kGlyphBytes + 2 * row + 1];
    }
  }
  return planes;
}

std::string generate(const std::string& singlePath, const std::string& doublePath) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");

  std::vector<std::uint8_t> singles;
  std::vector<std::uint8_t> singlePresent(256, 0);
  std::vector<std::uint8_t> doubles;
  std::vector<std::uint8_t> doublePresent(kJisSide * kJisSide, 0);
  unsigned doubleCount = 0;
  try {
    Face single(library, singlePath, "JISX0201");
    for (int byte = 0; byte < 256; ++byte) {
      if (!isBakedSingleByte(byte)) {
        singles.insert(singles.end(), kRows, 0);
        continue;
      }
      // Every ASCII and half-width katakana byte is needed; a font without them is the wrong
      // one (such as the Latin-1 variant of the same family).
      if (!single.render(static_cast<unsigned>(byte), 8, singles)) {
        throw std::runtime_error(singlePath + " has no glyph for byte " + std::to_string(byte));
      }
      singlePresent[static_cast<std::size_t>(byte)] = 1;
    }
    Face full(library, doublePath, "JISX0208");
    for (int row = kJisFirst; row <= kJisLast; ++row) {
      for (int cell = kJisFirst; cell <= kJisLast; ++cell) {
        if (!full.render(static_cast<unsigned>(row * 256 + cell), 16, doubles)) continue;
        doublePresent[static_cast<std::size_t>((row - kJisFirst) * kJisSide + (cell - kJisFirst))] =
            1;
        ++doubleCount;
      }
    }
  } catch (...) {
    FT_Done_FreeType(library);
    throw;
  }
  FT_Done_FreeType(library);
  if (doubleCount == 0) throw std::runtime_error("no double-width glyphs in " + doublePath);

  std::ostringstream out;
  out << "// Generated by kw58_font_baker from the Shinonome 16-dot Gothic fonts. Do not edit.\n"
      << "#include \"console/font_data.h\"\n\n"
      << "namespace kw58::console::font_data {\n\n"
      << "const std::uint8_t kSingleGlyphs[256 * kSingleGlyphBytes] = {\n";
  writeBytes(out, singles);
  out << "};\n\nconst std::uint8_t kSinglePresent[256] = {\n";
  writeBytes(out, singlePresent);
  out << "};\n\nconst int kDoubleCount = " << doubleCount << ";\n\n"
      << "const std::uint8_t kDoubleGlyphHalves[" << doubleCount << " * kDoubleGlyphBytes] = {\n";
  writeBytes(out, leftHalvesThenRightHalves(doubles));
  out << "};\n\nconst std::uint8_t kDoublePresent[kJisSide * kJisSide] = {\n";
  writeBytes(out, doublePresent);
  out << "};\n\n}  // namespace kw58::console::font_data\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kw58_font_baker <8x16 font> <16x16 font> <output .cpp>\n";
    return 2;
  }
  try {
    kw58::tools::writeGeneratedFile(argv[3], generate(argv[1], argv[2]));
  } catch (const std::exception& e) {
    std::cerr << "kw58_font_baker: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
