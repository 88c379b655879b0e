#include "host/window/screenshot.h"

#include <cstdio>

#include "host/common/free_name.h"
#include "host/common/snapshot.h"

namespace kw58::host {

namespace {

constexpr char kPrefix[] = "kw58-";
constexpr char kExtension[] = ".png";

}  // namespace

std::string screenshotName(std::string_view stamp, int number) {
  return numberedName(kPrefix + std::string(stamp), number, kExtension);
}

std::string screenshotStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

ScreenshotOutcome saveScreenshot(const console::ScreenModel& screen, std::time_t when,
                                 const std::string& directory) {
  ScreenshotOutcome outcome;
  const std::string stamp = screenshotStamp(when);
  const FreeNames free = claimFreeNames(directory, kPrefix + stamp, {std::string_view(kExtension)});
  if (free.names.empty()) {
    outcome.problem =
        "cannot save " + pathIn(directory, screenshotName(stamp, 1)) + ": " + free.problem;
    return outcome;
  }
  outcome.name = free.names.front();
  outcome.path = pathIn(directory, outcome.name);
  const std::string& path = outcome.path;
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

}  // namespace kw58::host
