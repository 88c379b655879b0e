// The rows a host sends on: from the first changed row to the last, nothing when none changed.
#include "host/common/changed_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/screen_model.h"

namespace kw58::host {
namespace {

constexpr std::size_t kPixels =
    static_cast<std::size_t>(console::kScreenWidth) * console::kScreenHeight;

TEST(ChangedRows, FromTheFirstChangedRowToTheLast) {
  struct Case {
    const char* name;
    std::vector<int> rows;  // a pixel changed in each
    ChangedRows expected;
  };
  const Case cases[] = {
      {"nothing", {}, {0, -1}},
      {"the top row", {0}, {0, 0}},
      {"the bottom row", {399}, {399, 399}},
      {"two rows apart", {37, 120}, {37, 120}},
      {"the whole height", {0, 399}, {0, 399}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint32_t> shown(kPixels, 0xFF000000u);
    std::vector<std::uint32_t> picture = shown;
    // The last pixel of each row: a row is compared whole.
    for (const int row : c.rows) picture[static_cast<std::size_t>(row) * 640 + 639] = 0xFFFFFFFFu;
    EXPECT_EQ(changedRows(picture, shown), c.expected);
    EXPECT_EQ(changedRows(picture, shown).empty(), c.rows.empty());
  }
}

}  // namespace
}  // namespace kw58::host
