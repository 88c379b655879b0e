// A key text as its bytes in hex ("00 48 "), so that a failed comparison shows which bytes
// differ, byte 0 and control bytes included.
#pragma once

#include <cstdio>
#include <string>

#include "console/key_queue.h"

namespace kw58::testing {

inline std::string keyBytes(const console::KeyText& key) {
  std::string out;
  for (const char c : key) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(c));
    out += hex;
  }
  return out;
}

}  // namespace kw58::testing
