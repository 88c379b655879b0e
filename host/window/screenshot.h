// F12's picture: the screen as a snapshot PNG named after the second it was taken
// (host/common/screenshot_name.h), so that no picture is ever written over another.
#pragma once

#include <ctime>
#include <string>

#include "console/screen_model.h"
#include "host/common/screenshot_name.h"

namespace kw58::host {

struct ScreenshotOutcome {
  bool saved = false;
  std::string name;     // the file's name, without the directory
  std::string path;     // the directory and the name
  std::string problem;  // why it was not saved, one line naming the path
};

// The local time as YYYYMMDD-HHMMSS.
std::string screenshotStamp(std::time_t when);

// Saves in `directory` under the first name of the series that is free; the name is taken by
// creating the file, so neither a second F12 nor another kw58 in the same directory can take
// it too.
ScreenshotOutcome saveScreenshot(const console::ScreenModel& screen, std::time_t when,
                                 const std::string& directory = ".");

}  // namespace kw58::host
