// Setting a variable of the test process's own environment, for a test that must not read or
// write the player's real folders.
#pragma once

#include <cstdlib>
#include <string>

namespace kw58::testing {

inline void setEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

}  // namespace kw58::testing
