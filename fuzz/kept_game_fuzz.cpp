// libFuzzer target: a kept game continued, and its new record continued again, bring back the
// screen it was left on. Run: ctest --preset fuzz -R fuzz.kept_game_fuzz (KW58_FUZZ_RUNS=N for
// more inputs); replay one input: build/fuzz/fuzz/kept_game_fuzz FILE.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/kept_game_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      kw58::fuzz::checkKeptGame(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "kept_game_fuzz: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
