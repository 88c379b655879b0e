// The name a saved picture gets, in the window (F12) and on the page alike:
// kw58-YYYYMMDD-HHMMSS.png after the local second it was taken, then kw58-YYYYMMDD-HHMMSS-2.png,
// -3, ... for more pictures within the same second; and a recording the page saves,
// kw58-YYYYMMDD-HHMMSS.kw58 after the same stamp.
#pragma once

#include <string>
#include <string_view>

namespace kw58::host {

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// YYYYMMDD-HHMMSS.
std::string screenshotStamp(const LocalTime& time);

inline constexpr std::string_view kScreenshotPrefix = "kw58-";
inline constexpr std::string_view kScreenshotExtension = ".png";

// "kw58-STAMP.png" for number 1 (or less), "kw58-STAMP-N.png" after it: the numbering of every
// file the program writes beside the player's (free_name.h).
std::string screenshotName(std::string_view stamp, int number);

inline constexpr std::string_view kRecordingExtension = ".kw58";

// "kw58-STAMP.kw58"
std::string recordingName(std::string_view stamp);

}  // namespace kw58::host
