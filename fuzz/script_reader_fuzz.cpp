// libFuzzer target: any file content as a --script: read and played, or FILE:LINE: message.
// Run: ctest --preset fuzz -R fuzz.script_reader_fuzz (KW58_FUZZ_RUNS=N for more inputs);
// replay one input: build/fuzz/fuzz/script_reader_fuzz FILE.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/script_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      kw58::fuzz::checkScriptReader(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "script_reader_fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
