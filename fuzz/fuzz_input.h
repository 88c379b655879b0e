// Turning a fuzzer's bytes into choices. Every read succeeds: once the bytes run out the reads
// give zeros, so any input, however short, decodes to some run.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The checkers' own branches are no news to the fuzzer, and instrumenting their loops over the
// whole screen costs more than the code under test.
#if defined(__clang__)
#define KW58_FUZZ_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define KW58_FUZZ_NO_COVERAGE
#endif

namespace kw58::fuzz {

class FuzzInput {
 public:
  explicit FuzzInput(std::string_view data) : data_(data) {}

  bool empty() const { return pos_ >= data_.size(); }

  std::uint8_t byte() {
    if (empty()) return 0;
    return static_cast<std::uint8_t>(data_[pos_++]);
  }

  bool flag() { return (byte() & 1u) != 0; }

  // low..high inclusive, spread over one byte (the ranges used here are small).
  int inRange(int low, int high) { return low + byte() % (high - low + 1); }

  std::uint32_t word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | byte();
    return value;
  }

  std::int32_t signedWord() {
    const std::uint32_t bits = word();
    std::int32_t value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // Any bit pattern, NaNs and infinities included.
  float floatBits() {
    const std::uint32_t bits = word();
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // Up to maxLength raw bytes; the length comes first.
  std::string bytes(std::size_t maxLength) {
    const std::size_t length = byte() % (maxLength + 1);
    std::string out;
    for (std::size_t i = 0; i < length && !empty(); ++i) out += static_cast<char>(byte());
    return out;
  }

  // Whatever is left.
  std::string_view rest() {
    const std::string_view tail = empty() ? std::string_view() : data_.substr(pos_);
    pos_ = data_.size();
    return tail;
  }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

inline std::uint32_t floatToBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// "0x7fc00000 (nan)": a float as a failure message can show it unambiguously.
inline std::string describeFloat(float value) {
  static const char kHex[] = "0123456789abcdef";
  const std::uint32_t bits = floatToBits(value);
  std::string text = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(bits >> shift) & 0xFu];
  return text + " (" + std::to_string(value) + ")";
}

// Bytes as C escapes, for failure messages.
inline std::string describeBytes(std::string_view bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string text = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      text += c;
    } else {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xFu];
    }
  }
  return text + "\"";
}

}  // namespace kw58::fuzz
