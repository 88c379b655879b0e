// The files the program opens at the system's boundary, in a folder named ゲーム (under Wine too,
// where a path must reach Windows as a wide one): a file made new never replaces one, every file
// is binary (CR LF and Ctrl+Z come back as written), and the local time's offset from UTC.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/platform/local_time.h"
#include "host/platform/system_file.h"
#include "host/platform/utf8_path.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

class SystemFile : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = kw58::testing::scratchFolder("kw58-files");
    folder_ = root_.string() + "/ゲーム";
    fs::create_directory(pathFromUtf8(folder_));
  }
  void TearDown() override { fs::remove_all(root_); }

  static bool writeAll(int fd, const std::string& text) {
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  static std::string readAll(int fd) {
    std::string text;
    char buffer[256];
    for (ssize_t n = 0; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
  }

  fs::path root_;
  std::string folder_;
};

TEST_F(SystemFile, ANewFileIsMadeOnceAndReadBackByteForByte) {
  const std::string path = folder_ + "/記録.kw58";
  const std::string bytes = "key 1\r\n\x1a\nlast line\n";
  const int fd = createNewFile(path);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  EXPECT_TRUE(writeAll(fd, bytes));
  ::close(fd);

  EXPECT_EQ(createNewFile(path), -1) << "made a second time";
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(kw58::testing::readFile(pathFromUtf8(path)), bytes) << "the first one was replaced";

  const int reading = openForReading(path, false);
  ASSERT_GE(reading, 0) << std::strerror(errno);
  EXPECT_EQ(readAll(reading), bytes);
  ::close(reading);

  const int replaced = replaceFile(path);
  ASSERT_GE(replaced, 0) << std::strerror(errno);
  EXPECT_TRUE(writeAll(replaced, "new\n"));
  ::close(replaced);
  EXPECT_EQ(kw58::testing::readFile(pathFromUtf8(path)), "new\n");

  EXPECT_TRUE(removeFile(path));
  EXPECT_FALSE(fs::exists(pathFromUtf8(path)));
  EXPECT_FALSE(removeFile(path));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(openForReading(path, false), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(SystemFile, TheNullDeviceTakesWhatIsWritten) {
  const int fd = openNullDevice();
  ASSERT_GE(fd, 0) << std::strerror(errno);
  EXPECT_TRUE(writeAll(fd, "dropped\n"));
  ::close(fd);
}

// A date and time of day as std::tm holds them.
std::tm at(int year, int month, int day, int hour, int minute) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  return time;
}

TEST(LocalTime, TheOffsetFromUtcIsSignedHoursAndMinutes) {
  struct Case {
    std::tm local;
    std::tm universal;
    const char* offset;
  };
  const Case kCases[] = {
      {at(2027, 1, 1, 9, 0), at(2027, 1, 1, 0, 0), "+0900"},
      {at(2027, 1, 1, 5, 30), at(2027, 1, 1, 0, 0), "+0530"},
      // Across the day, the month and the year, and the leap day.
      {at(2026, 12, 31, 19, 0), at(2027, 1, 1, 0, 0), "-0500"},
      {at(2024, 3, 1, 12, 45), at(2024, 2, 29, 23, 0), "+1345"},
      {at(2027, 1, 1, 0, 0), at(2027, 1, 1, 0, 0), "+0000"},
  };
  for (const Case& c : kCases) EXPECT_EQ(utcOffset(c.local, c.universal), c.offset);
  const std::time_t now = 1'800'000'000;
  const std::tm universal = universalTime(now);
  EXPECT_EQ(universal.tm_year + 1900, 2027);
  EXPECT_EQ(universal.tm_hour, 8);
}

}  // namespace
}  // namespace kw58::host
