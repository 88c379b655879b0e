// libFuzzer target: any float bit pattern through both number forms.
// Run: build/fuzz/fuzz/number_format_fuzz fuzz/corpus/number_format_fuzz (see scripts/fuzz.sh).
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
