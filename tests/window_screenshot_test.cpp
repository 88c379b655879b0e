// F12's file names: a series within one second, so that no picture is written over another,
// and a reason when the folder cannot take one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/screen_model.h"
#include "host/window/screenshot.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

class WindowScreenshotFiles : public ::testing::Test {
 protected:
  void SetUp() override { directory_ = kw58::testing::scratchFolder("kw58-shots").string(); }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string directory_;
  console::ScreenModel screen_;
};

TEST_F(WindowScreenshotFiles, ThreeInOneSecondTakeThreeNamesAndOverwriteNone) {
  const std::time_t when = 1'700'000'000;
  const std::string stamp = screenshotStamp(when);
  const ScreenshotOutcome first = saveScreenshot(screen_, when, directory_);
  const ScreenshotOutcome second = saveScreenshot(screen_, when, directory_);
  const ScreenshotOutcome third = saveScreenshot(screen_, when, directory_);
  ASSERT_TRUE(first.saved) << first.problem;
  ASSERT_TRUE(second.saved) << second.problem;
  ASSERT_TRUE(third.saved) << third.problem;
  EXPECT_EQ(first.name, "kw58-" + stamp + ".png");
  // Named as the system writes paths: "/" on Linux, "\\" on Windows.
  EXPECT_EQ(first.path, (std::filesystem::path(directory_) / first.name).make_preferred().string());
  EXPECT_EQ(second.name, "kw58-" + stamp + "-2.png");
  EXPECT_EQ(third.name, "kw58-" + stamp + "-3.png");
  for (const auto* outcome : {&first, &second, &third}) {
    EXPECT_GT(std::filesystem::file_size(directory_ + "/" + outcome->name), 100u) << outcome->name;
  }
}

TEST_F(WindowScreenshotFiles, AFileOfAnotherProgramIsNotWrittenOver) {
  const std::time_t when = 1'700'000'000;
  const std::string taken = directory_ + "/kw58-" + screenshotStamp(when) + ".png";
  std::FILE* file = std::fopen(taken.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("not ours", file);
  std::fclose(file);
  const ScreenshotOutcome outcome = saveScreenshot(screen_, when, directory_);
  ASSERT_TRUE(outcome.saved) << outcome.problem;
  EXPECT_EQ(outcome.name, "kw58-" + screenshotStamp(when) + "-2.png");
  EXPECT_EQ(std::filesystem::file_size(taken), 8u);
}

TEST_F(WindowScreenshotFiles, AFolderThatCannotBeWrittenSaysWhy) {
  // A directory that is gone stands for one that cannot be written (root writes read-only ones).
  const std::filesystem::path gone = std::filesystem::path(directory_) / "gone";
  const ScreenshotOutcome outcome = saveScreenshot(screen_, 1'700'000'000, gone.string());
  EXPECT_FALSE(outcome.saved);
  // The whole path, so that the player knows which folder failed.
  const std::string shown = (gone / "kw58-").make_preferred().string();
  EXPECT_EQ(outcome.problem.rfind("cannot save " + shown, 0), 0u) << outcome.problem;
  EXPECT_NE(outcome.problem.find("No such file"), std::string::npos) << outcome.problem;
}

}  // namespace
}  // namespace kw58::host
