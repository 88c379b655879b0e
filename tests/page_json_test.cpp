// The game's rules as the page gets them.
#include "host/common/page_json.h"

#include <gtest/gtest.h>

namespace kw58::host {
namespace {

TEST(PageJson, EveryFieldAndRowInOrder) {
  // The table refers to these rows and is itself constexpr, so they need static storage: the
  // address of an ordinary local is not a constant.
  static constexpr console::KeyRow kRows[] = {{"up", ""}, {"p", "購入"}};
  static constexpr console::KeyRow kMore[] = {{"ctrl-c", ""}};
  constexpr console::KeyTable kTable{"board", "choice", "red", true, false, kRows, kMore};
  EXPECT_EQ(keyTableJson(&kTable),
            "{\"screen\":\"board\",\"phase\":\"choice\",\"channel\":\"red\",\"screens\":\"ja\","
            "\"anyKey\":true,"
            "\"text\":false,\"keys\":[{\"key\":\"up\",\"word\":\"\"},{\"key\":\"p\",\"word\":"
            "\"購入\"}],\"moreKeys\":[{\"key\":\"ctrl-c\",\"word\":\"\"}]}");
}

// English screens: the page is told so, and each key's word is the English screen's.
TEST(PageJson, EnglishScreensGiveTheirWords) {
  // The third value is the English word. "up" has no word in either language and stays empty.
  static constexpr console::KeyRow kRows[] = {{"up", ""}, {"p", "購入", "Buy"}};
  constexpr console::KeyTable kTable{"board", "", "", false, false, kRows, {}};
  EXPECT_EQ(keyTableJson(&kTable, console::Language::English),
            "{\"screen\":\"board\",\"phase\":\"\",\"channel\":\"\",\"screens\":\"en\","
            "\"anyKey\":false,\"text\":false,\"keys\":[{\"key\":\"up\",\"word\":\"\"},"
            "{\"key\":\"p\",\"word\":\"Buy\"}],\"moreKeys\":[]}");
}

// A null table still gives the full set of keys, with empty lists.
TEST(PageJson, NoTableIsTheScreenNone) {
  EXPECT_EQ(keyTableJson(nullptr),
            "{\"screen\":\"none\",\"phase\":\"\",\"channel\":\"\",\"screens\":\"ja\","
            "\"anyKey\":false,"
            "\"text\":false,\"keys\":[],\"moreKeys\":[]}");
}

TEST(PageJson, QuotesAndBackslashesAreEscaped) {
  static constexpr console::KeyRow kRows[] = {{"\"", ""}, {"\\", "\t"}};
  constexpr console::KeyTable kTable{"x", "", "", false, true, kRows, {}};
  EXPECT_EQ(keyTableJson(&kTable),
            "{\"screen\":\"x\",\"phase\":\"\",\"channel\":\"\",\"screens\":\"ja\","
            "\"anyKey\":false,\"text\":true,"
            "\"keys\":[{\"key\":\"\\\"\",\"word\":\"\"},{\"key\":\"\\\\\",\"word\":\"\\u0009\"}],"
            "\"moreKeys\":[]}");
}

TEST(PageJson, PictureLayoutAndCell) {
  const PictureLayout layout = layoutPicture(1600, 960, PixelShape::Tall);
  // Height 960 allows a width of 1280 at 4:3, leaving (1600 - 1280) / 2 = 160 on the left. Columns
  // scale by exactly 2, but 960 / 400 rows is 2.4.
  EXPECT_EQ(pictureLayoutJson(layout),
            "{\"x\":160,\"y\":0,\"width\":1280,\"height\":960,\"columnScale\":2,"
            "\"rowScale\":3,\"interpolated\":true}");
  // Rows and columns count from 1: column 2 starts at 160 + 16 = 176. A row is 960 / 25 = 38.4
  // high, here 38.
  EXPECT_EQ(pixelRectJson(cellRect(layout, 1, 2)),
            "{\"x\":176,\"y\":0,\"width\":16,\"height\":38}");
}

}  // namespace
}  // namespace kw58::host
