#include "host/window/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/common/snapshot.h"

namespace kw58::host {

namespace {

// Far more pictures than F12 can be pressed in a second; beyond it something else is wrong.
constexpr int kMostInOneSecond = 1000;

}  // namespace

std::string screenshotStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  constexpr int kTmYearBase = 1900;
  return screenshotStamp(LocalTime{local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min, local.tm_sec});
}

ScreenshotOutcome saveScreenshot(const console::ScreenModel& screen, std::time_t when,
                                 const std::string& directory) {
  const std::string stamp = screenshotStamp(when);
  ScreenshotOutcome outcome;
  for (int number = 1; number <= kMostInOneSecond; ++number) {
    outcome.name = screenshotName(stamp, number);
    const std::string path = directory + "/" + outcome.name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      outcome.problem = "cannot save " + outcome.name + ": " + std::strerror(errno);
      return outcome;
    }
    ::close(fd);
    try {
      writeSnapshotPng(path, screen);
    } catch (const SnapshotError& error) {
      std::remove(path.c_str());
      outcome.problem = error.what();
      return outcome;
    }
    outcome.saved = true;
    return outcome;
  }
  outcome.problem =
      "cannot save " + screenshotName(stamp, 1) + ": every name of that second is taken";
  return outcome;
}

}  // namespace kw58::host
