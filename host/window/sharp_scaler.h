// Scales the 640 x 400 picture to its place in the window without blurring it: the picture is
// thought of as repeated a whole number of times along each axis (PictureLayout::repeatX/Y),
// and only the last step from that repeated picture to the final size is linear. So an output
// row is either a copy of one source row or, where two source rows meet, a mix of just those
// two; with square pixels every weight is zero and the scaling is plain repetition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/common/picture_layout.h"

namespace kw58::host {

// Weights are in 1/256 steps.
inline constexpr int kWeightOne = 256;

// One output row or column: the source index it starts from, the next one, and how much of
// the next one it takes (0 = a plain copy of `first`).
struct SampleStep {
  int first = 0;
  int second = 0;
  int weight = 0;

  friend bool operator==(const SampleStep&, const SampleStep&) = default;
};

// The steps along one axis: `sourceLength` pixels repeated `repeat` times, then resized
// linearly to `outputLength` (pixel centres aligned, edges clamped).
std::vector<SampleStep> sampleSteps(int sourceLength, int repeat, int outputLength);

class SharpScaler {
 public:
  // Precomputes the steps for pictures of sourceWidth x sourceHeight placed as `layout` says.
  SharpScaler(int sourceWidth, int sourceHeight, const PictureLayout& layout);

  // Scales `source` (0xFFRRGGBB, `sourcePitch` pixels per row) into `target` at the top-left of
  // the picture's place, `targetPitch` pixels per row.
  void scale(const std::uint32_t* source, std::size_t sourcePitch, std::uint32_t* target,
             std::size_t targetPitch) const {
    scaleRows(source, sourcePitch, target, targetPitch, 0, outputHeight());
  }

  // The same for output rows [firstRow, endRow) only.
  void scaleRows(const std::uint32_t* source, std::size_t sourcePitch, std::uint32_t* target,
                 std::size_t targetPitch, int firstRow, int endRow) const;

  // The output rows [first, end) that show anything of source rows firstSource..lastSource.
  struct RowSpan {
    int first = 0;
    int end = 0;
  };
  RowSpan outputRowsOf(int firstSource, int lastSource) const;

  int outputWidth() const { return static_cast<int>(columns_.size()); }
  int outputHeight() const { return static_cast<int>(rows_.size()); }

 private:
  void scaleRow(const std::uint32_t* source, std::uint32_t* target) const;

  std::vector<SampleStep> columns_;
  std::vector<SampleStep> rows_;
  bool columnsPlain_ = true;  // every column weight zero: a row is scaled by picking alone
  mutable std::vector<std::uint32_t> firstRow_;
  mutable std::vector<std::uint32_t> secondRow_;
};

// The mix of two 0xFFRRGGBB pixels, `weight` / 256 of the second.
constexpr std::uint32_t mixPixels(std::uint32_t a, std::uint32_t b, int weight) {
  const auto w = static_cast<std::uint32_t>(weight);
  const std::uint32_t keep = kWeightOne - w;
  const std::uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return 0xFF000000u | redBlue | green;
}

}  // namespace kw58::host
