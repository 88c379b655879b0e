// The local time of a moment, and its distance from UTC written as a recording's head writes
// it ("+0900"): msvcrt's strftime writes a zone's name for %z, so the offset is worked out here.
#pragma once

#include <ctime>
#include <string>

namespace kw58::host {

// `when` in the player's time zone (localtime_r, localtime_s on Windows).
std::tm localTime(std::time_t when);

// The universal time of `when` (gmtime_r, gmtime_s on Windows).
std::tm universalTime(std::time_t when);

// "+HHMM" or "-HHMM": how far `local` (the local time of some moment) is ahead of `universal`
// (the universal time of the same moment).
std::string utcOffset(const std::tm& local, const std::tm& universal);

}  // namespace kw58::host
