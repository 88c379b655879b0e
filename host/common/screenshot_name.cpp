/*
 * Builds file names from a local time: screenshotStamp makes the stamp that the picture and
 * recording names both put after the shared prefix.
 */
#include "host/common/screenshot_name.h"

#include <cstdio>

#include "host/common/free_name.h"

namespace kw58::host {

std::string screenshotStamp(const LocalTime& time) {
  char stamp[40];
  // Zero padding keeps every part in its column, so stamps sort by time as plain text.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return stamp;
}

std::string screenshotName(std::string_view stamp, int number) {
  return numberedName(std::string(kScreenshotPrefix) + std::string(stamp), number,
                      kScreenshotExtension);
}

std::string recordingName(std::string_view stamp) {
  return std::string(kScreenshotPrefix) + std::string(stamp) + std::string(kRecordingExtension);
}

}  // namespace kw58::host
