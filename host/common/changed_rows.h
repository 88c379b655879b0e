// Which rows of the composed 640 x 400 picture changed since the last one shown: hosts send on
// only those, so a race step costs a few rows rather than the whole picture.
#pragma once

#include <cstdint>
#include <span>

namespace kw58::host {

// Rows first..last (inclusive) of the picture; empty when first > last.
struct ChangedRows {
  int first = 0;
  int last = -1;

  bool empty() const { return first > last; }
  friend bool operator==(const ChangedRows&, const ChangedRows&) = default;
};

// The rows from the first that differs to the last that differs, between two pictures of
// 640 x 400 pixels, 640 to a row.
ChangedRows changedRows(std::span<const std::uint32_t> picture,
                        std::span<const std::uint32_t> shown);

}  // namespace kw58::host
