// A saved picture's name: the local second, then a number within that second.
#include "host/common/screenshot_name.h"

#include <gtest/gtest.h>

namespace kw58::host {
namespace {

TEST(ScreenshotName, NamesOfOneSecondAreNumberedFromTwo) {
  EXPECT_EQ(screenshotName("20250102-030405", 1), "kw58-20250102-030405.png");
  EXPECT_EQ(screenshotName("20250102-030405", 2), "kw58-20250102-030405-2.png");
  EXPECT_EQ(screenshotName("20250102-030405", 13), "kw58-20250102-030405-13.png");
}

TEST(ScreenshotName, TheStampHasEveryFieldInTwoDigitsAndTheYearInFour) {
  EXPECT_EQ(screenshotStamp(LocalTime{2025, 1, 2, 3, 4, 5}), "20250102-030405");
  EXPECT_EQ(screenshotStamp(LocalTime{1999, 12, 31, 23, 59, 59}), "19991231-235959");
}

}  // namespace
}  // namespace kw58::host
