/*
 * Saves the screen as a PNG under a time-stamped name. The name is claimed first, then the picture
 * is written to it, and a failure comes back as text in the outcome.
 */
#include "host/window/screenshot.h"

#include <cstdio>

#include "host/common/free_name.h"
#include "host/common/snapshot.h"
#include "host/platform/local_time.h"
#include "host/platform/outside_text.h"

namespace kw58::host {

std::string screenshotStamp(std::time_t when) {
  const std::tm local = localTime(when);
  constexpr int kTmYearBase = 1900;
  // The C library counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes
  // year 2024, month 1.
  return screenshotStamp(LocalTime{local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min, local.tm_sec});
}

ScreenshotOutcome saveScreenshot(const console::ScreenModel& screen, std::time_t when,
                                 const std::string& directory) {
  ScreenshotOutcome outcome;
  const std::string stamp = screenshotStamp(when);
  const FreeNames free =
      claimFreeNames(directory, std::string(kScreenshotPrefix) + stamp, {kScreenshotExtension});
  if (free.names.empty()) {
    // With no name claimed, the message names the first of the series.
    outcome.problem = "cannot save " +
                      quoteOutsidePath(pathIn(directory, screenshotName(stamp, 1))) + ": " +
                      free.problem;
    return outcome;
  }
  outcome.name = free.names.front();
  outcome.path = pathIn(directory, outcome.name);
  const std::string& path = outcome.path;
  try {
    writeSnapshotPng(path, screen);
  } catch (const SnapshotError& error) {
    // Claiming the name already created the file, so a failed write must remove it or the name
    // would stay taken.
    std::remove(path.c_str());
    outcome.problem = error.what();
    return outcome;
  }
  outcome.saved = true;
  return outcome;
}

}  // namespace kw58::host
