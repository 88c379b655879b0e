// Every float bit pattern in a range through formatNumber and the "########" field, compared
// with the rules as fuzz/number_format_check.h writes them out. The fuzzer samples; this walks.
// Not part of any build (an uninstrumented optimised build walks ten times faster):
//   g++ -O2 -std=c++20 -I. -pthread -o build/number_format_sweep fuzz/number_format_sweep.cpp
//       build/release/libkw58_core.a     (one line; after a release build)
//   build/number_format_sweep 0x30800000 0x4c800000      # 9.3e-10 .. 6.7e7, every pattern
//   build/number_format_sweep 0 0x7f7fffff 7             # all positive finite, every 7th
// Prints the first differences and "checked N, different M"; exits 1 when M > 0.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "fuzz/number_format_check.h"

namespace {

constexpr std::uint64_t kShownDifferences = 10;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FIRST_BITS LAST_BITS [STRIDE]\n", argv[0]);
    return 2;
  }
  const std::uint64_t first = std::strtoull(argv[1], nullptr, 0);
  const std::uint64_t last = std::strtoull(argv[2], nullptr, 0);
  const std::uint64_t stride =
      argc > 3 ? std::max<std::uint64_t>(1, std::strtoull(argv[3], nullptr, 0)) : 1;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency() / 2);
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> different{0};
  std::mutex printing;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (std::uint64_t b = first + t * stride; b <= last; b += threads * stride) {
        const auto bits = static_cast<std::uint32_t>(b);
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string standard = kw58::console::formatNumber(value);
        const std::string expected = kw58::fuzz::format_check::expectedStandard(value);
        const std::string field = kw58::console::formatUsing("########", value);
        const std::string problem = kw58::fuzz::format_check::checkField(field, value, 8);
        ++checked;
        if (standard == expected && problem.empty()) continue;
        if (different++ < kShownDifferences) {
          const std::lock_guard<std::mutex> lock(printing);
          std::printf("%08x \"%s\" (rule \"%s\") field \"%s\" %s\n", bits, standard.c_str(),
                      expected.c_str(), field.c_str(), problem.c_str());
        }
      }
    });
  }
  for (std::thread& thread : pool) thread.join();
  std::printf("checked %llu, different %llu\n", static_cast<unsigned long long>(checked.load()),
              static_cast<unsigned long long>(different.load()));
  return different.load() == 0 ? 0 : 1;
}
