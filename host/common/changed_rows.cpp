/*
 * Narrows two pictures to one band of rows by comparing whole rows from the top, then from the
 * bottom. Equal rows lying between two changed ones stay in the band.
 */
#include "host/common/changed_rows.h"

#include <cstddef>
#include <cstring>

#include "console/screen_model.h"

namespace kw58::host {

ChangedRows changedRows(std::span<const std::uint32_t> picture,
                        std::span<const std::uint32_t> shown) {
  constexpr auto kWidth = static_cast<std::size_t>(console::kScreenWidth);
  constexpr std::size_t kRowBytes = kWidth * sizeof(std::uint32_t);
  const auto differs = [&](int y) {
    const std::size_t offset = static_cast<std::size_t>(y) * kWidth;
    return std::memcmp(picture.data() + offset, shown.data() + offset, kRowBytes) != 0;
  };
  ChangedRows rows;
  int y = 0;
  while (y < console::kScreenHeight && !differs(y)) ++y;
  if (y == console::kScreenHeight) return rows;
  rows.first = y;
  // Needs no lower bound: row y is known to differ, so the scan stops there at the latest.
  int last = console::kScreenHeight - 1;
  while (!differs(last)) --last;
  rows.last = last;
  return rows;
}

}  // namespace kw58::host
