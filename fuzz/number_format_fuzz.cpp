// libFuzzer target: any float bit pattern through both number forms.
// Run: ctest --preset fuzz -R fuzz.number_format_fuzz (KW58_FUZZ_RUNS=N for more inputs);
// replay one input: build/fuzz/fuzz/number_format_fuzz FILE.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/number_format_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      kw58::fuzz::checkNumberFormat(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "number_format_fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
