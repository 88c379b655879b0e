#include "host/common/screenshot_name.h"

#include <cstdio>

namespace kw58::host {

std::string screenshotStamp(const LocalTime& time) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return stamp;
}

std::string screenshotName(std::string_view stamp, int number) {
  std::string name = "kw58-";
  name += stamp;
  if (number > 1) name += "-" + std::to_string(number);
  return name + ".png";
}

}  // namespace kw58::host
