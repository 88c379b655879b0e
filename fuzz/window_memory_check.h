// Any bytes as the window's settings file: refused with a reason of one printable line, or read
// as a window that, written back, reads as the same window and is written the same again.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "host/window/window_memory.h"

namespace kw58::fuzz {

inline std::string checkWindowMemory(std::string_view text) KW58_FUZZ_NO_COVERAGE {
  const host::ParsedWindowMemory parsed = host::parseRememberedWindow(text);
  if (!parsed.window) {
    if (parsed.problem.empty()) return "refused without a reason";
    for (const char c : parsed.problem) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) {
        return "the reason " + describeBytes(parsed.problem) + " holds a control byte";
      }
    }
    return {};
  }
  const std::string written = host::formatRememberedWindow(*parsed.window);
  const host::ParsedWindowMemory again = host::parseRememberedWindow(written);
  if (!again.window) return "what was written back is refused: " + again.problem;
  if (!(*again.window == *parsed.window)) return "what was written back reads as another window";
  if (host::formatRememberedWindow(*again.window) != written) return "written twice differently";
  return {};
}

}  // namespace kw58::fuzz
