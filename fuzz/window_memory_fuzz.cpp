// libFuzzer target: any file content as window.conf: refused with a reason, or written back the
// same. Run: ctest --preset fuzz -R fuzz.window_memory_fuzz (KW58_FUZZ_RUNS=N for more inputs);
// replay one input: build/fuzz/fuzz/window_memory_fuzz FILE.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/window_memory_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      kw58::fuzz::checkWindowMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "window_memory_fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
