// libFuzzer target: a key and a script line: the recorder's key lines read back as their keys, both
// ways. Run: ctest --preset fuzz -R fuzz.record_keys_fuzz (KW58_FUZZ_RUNS=N for more inputs);
// replay one input: build/fuzz/fuzz/record_keys_fuzz FILE.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/record_keys_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      kw58::fuzz::checkRecordKeys(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "record_keys_fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
