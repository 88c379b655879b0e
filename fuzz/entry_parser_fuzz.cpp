// libFuzzer target: any bytes as an entry line; what reads as a number is the value strtof gives.
// Run: ctest --preset fuzz -R fuzz.entry_parser_fuzz (KW58_FUZZ_RUNS=N for more inputs);
// replay one input: build/fuzz/fuzz/entry_parser_fuzz FILE.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/entry_parser_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      kw58::fuzz::checkEntryParser(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "entry_parser_fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
