/*
 * Works out a UTC offset by turning two broken-down times into second counts and formatting their
 * difference in minutes.
 */
#include "host/platform/local_time.h"

#include <cstdint>
#include <cstdlib>

namespace kw58::host {

namespace {

constexpr int kTmYearBase = 1900;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (month 1..12).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  // The year is counted from March, so a leap day falls at its end: 1970-01-01 becomes day 306 of
  // 1969 in era 4, and the sum 719468 less the constant gives 0.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so a negative year is shifted first to round down.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  constexpr std::int64_t kDaysBefore1970 = 719468;
  return era * 146097 + dayOfEra - kDaysBefore1970;
}

std::int64_t secondsOf(const std::tm& time) {
  return daysFromCivil(time.tm_year + kTmYearBase, time.tm_mon + 1, time.tm_mday) * kSecondsPerDay +
         time.tm_hour * 3600 + time.tm_min * kSecondsPerMinute + time.tm_sec;
}

}  // namespace

std::string utcOffset(const std::tm& local, const std::tm& universal) {
  const std::int64_t minutes = (secondsOf(local) - secondsOf(universal)) / kSecondsPerMinute;
  // The sign is taken apart first: -210 minutes gives "-", then 03 and 30.
  const std::int64_t size = std::llabs(minutes);
  const auto twoDigits = [](std::int64_t value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
  };
  return (minutes < 0 ? "-" : "+") + twoDigits(size / 60) + twoDigits(size % 60);
}

}  // namespace kw58::host
