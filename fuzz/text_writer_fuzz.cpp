// libFuzzer target: random text operations keep the cursor and every cell on the screen.
// Run: ctest --preset fuzz -R fuzz.text_writer_fuzz (KW58_FUZZ_RUNS=N for more inputs);
// replay one input: build/fuzz/fuzz/text_writer_fuzz FILE.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/text_writer_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      kw58::fuzz::checkTextWriter(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "text_writer_fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
