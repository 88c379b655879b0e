/*
 * Scales a picture from step tables that are worked out once, in the constructor, by sampleSteps.
 * scaleRows then walks the output rows: scaleRow stretches the source rows it needs to the output
 * width, and neighbouring stretched rows are mixed downwards. The two row buffers are mutable
 * members, so even these const calls write shared state, and one object must not scale on two
 * threads at once. Steps along an axis move only forwards, which the buffer reuse and outputRowsOf
 * both depend on.
 */
#include "host/window/sharp_scaler.h"

#include <algorithm>
#include <cstring>

namespace kw58::host {

std::vector<SampleStep> sampleSteps(int sourceLength, int repeat, int outputLength) {
  std::vector<SampleStep> steps(static_cast<std::size_t>(std::max(0, outputLength)));
  // 64 bits are needed for the product below: 4000 repeated pixels on 4000 output pixels bring it
  // above 8,000,000,000.
  const std::int64_t repeated = static_cast<std::int64_t>(sourceLength) * repeat;
  const std::int64_t last = repeated - 1;
  for (int i = 0; i < outputLength; ++i) {
    // Centre of output pixel i in repeated-picture pixels, times 256:
    // ((i + 0.5) * repeated / outputLength - 0.5) * 256.
    std::int64_t position =
        ((2 * static_cast<std::int64_t>(i) + 1) * repeated * kWeightOne) / (2 * outputLength) -
        kWeightOne / 2;
    // The outermost centres can fall outside the picture. Two source pixels, unrepeated, on three
    // output pixels give -43, 128 and 298, which become 0, 128 and 256: the first pixel, an even
    // mix, and the second pixel.
    position = std::clamp<std::int64_t>(position, 0, last * kWeightOne);
    const std::int64_t near = position / kWeightOne;
    const std::int64_t far = std::min(near + 1, last);
    SampleStep& step = steps[static_cast<std::size_t>(i)];
    // Division leads from repeated pixels back to source pixels: with repeat 3, repeated pixels 2
    // and 3 belong to source pixels 0 and 1.
    step.first = static_cast<int>(near / repeat);
    step.second = static_cast<int>(far / repeat);
    step.weight = static_cast<int>(position % kWeightOne);
    // Inside one repeated pixel both neighbours are the same source pixel.
    if (step.first == step.second) step.weight = 0;
    // Keeps outputRowsOf from counting this step for a neighbour of which it shows nothing.
    if (step.weight == 0) step.second = step.first;
  }
  return steps;
}

// columnsPlain_ is computed from columns_, so columns_ must stay declared before it in the class.
// Both buffers hold one row of output width.
SharpScaler::SharpScaler(int sourceWidth, int sourceHeight, const PictureLayout& layout)
    : columns_(sampleSteps(sourceWidth, layout.repeatX, layout.picture.width)),
      rows_(sampleSteps(sourceHeight, layout.repeatY, layout.picture.height)),
      columnsPlain_(std::all_of(columns_.begin(), columns_.end(),
                                [](const SampleStep& step) { return step.weight == 0; })),
      firstRow_(columns_.size()),
      secondRow_(columns_.size()) {}

void SharpScaler::scaleRow(const std::uint32_t* source, std::uint32_t* target) const {
  const std::size_t width = columns_.size();
  if (columnsPlain_) {
    for (std::size_t x = 0; x < width; ++x) target[x] = source[columns_[x].first];
    return;
  }
  for (std::size_t x = 0; x < width; ++x) {
    const SampleStep& step = columns_[x];
    target[x] = step.weight == 0 ? source[step.first]
                                 : mixPixels(source[step.first], source[step.second], step.weight);
  }
}

// With row steps 0/0, 0/1 and 1/1, source row 1 alone gives [1, 3), as the mixed row shows part of
// it. The second search starts at begin, so a span that no row shows gives an empty range.
SharpScaler::RowSpan SharpScaler::outputRowsOf(int firstSource, int lastSource) const {
  // Steps only move forwards, so the rows touching the span are one run.
  const auto begin = std::find_if(rows_.begin(), rows_.end(), [&](const SampleStep& step) {
    return step.second >= firstSource;
  });
  const auto end = std::find_if(begin, rows_.end(),
                                [&](const SampleStep& step) { return step.first > lastSource; });
  return RowSpan{static_cast<int>(begin - rows_.begin()), static_cast<int>(end - rows_.begin())};
}

void SharpScaler::scaleRows(const std::uint32_t* source, std::size_t sourcePitch,
                            std::uint32_t* target, std::size_t targetPitch, int firstRow,
                            int endRow) const {
  const std::size_t width = columns_.size();
  // The record lasts for one call, since the source pixels may differ in the next; -1 matches no
  // source row.
  int firstSource = -1;  // which source rows firstRow_ and secondRow_ hold, scaled across
  int secondSource = -1;
  // Rows outside the picture are cut off, and a reversed range draws nothing.
  const auto begin = static_cast<std::size_t>(std::clamp(firstRow, 0, outputHeight()));
  const auto end = static_cast<std::size_t>(std::clamp(endRow, 0, outputHeight()));
  for (std::size_t y = begin; y < end; ++y) {
    const SampleStep& step = rows_[y];
    // `target` stands for output row 0 even when drawing starts further down.
    std::uint32_t* out = target + y * targetPitch;
    if (firstSource != step.first) {
      // Going from step 0/1 to 1/2, source row 1 is already stretched in secondRow_. The swap
      // exchanges the buffers without copying pixels, and only row 2 has to be scaled.
      if (secondSource == step.first) {
        std::swap(firstRow_, secondRow_);
        std::swap(firstSource, secondSource);
      } else {
        scaleRow(source + static_cast<std::size_t>(step.first) * sourcePitch, firstRow_.data());
        firstSource = step.first;
      }
    }
    if (step.weight == 0) {
      std::memcpy(out, firstRow_.data(), width * sizeof(std::uint32_t));
      continue;
    }
    if (secondSource != step.second) {
      scaleRow(source + static_cast<std::size_t>(step.second) * sourcePitch, secondRow_.data());
      secondSource = step.second;
    }
    for (std::size_t x = 0; x < width; ++x) {
      out[x] = mixPixels(firstRow_[x], secondRow_[x], step.weight);
    }
  }
}

}  // namespace kw58::host
