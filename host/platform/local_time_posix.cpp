/*
 * Wraps the reentrant conversions, which fill the caller's own struct instead of a shared static
 * one.
 */
#include "host/platform/local_time.h"

namespace kw58::host {

std::tm localTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

std::tm universalTime(std::time_t when) {
  std::tm universal{};
  gmtime_r(&when, &universal);
  return universal;
}

}  // namespace kw58::host
