/*
 * Wraps the Windows conversions, which take the result first and the moment second.
 */
#include "host/platform/local_time.h"

namespace kw58::host {

std::tm localTime(std::time_t when) {
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

std::tm universalTime(std::time_t when) {
  std::tm universal{};
  gmtime_s(&universal, &when);
  return universal;
}

}  // namespace kw58::host
