// Keys typed while the game is busy, in typing order. Bounded: a key typed while it is full is
// dropped, so a flood of key repeats can never exhaust memory.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace kw58::console {

// A key text: empty (no key), one byte, or two bytes (0 + code for a special key, or a Shift-JIS
// double-width character from an input method).
using KeyText = std::string;

class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 256;

  // Returns false (and drops the key) when the queue is full or the text is empty.
  bool push(KeyText key) {
    if (key.empty() || keys_.size() >= kCapacity) return false;
    keys_.push_back(std::move(key));
    return true;
  }
  KeyText pop() {
    if (keys_.empty()) return {};
    KeyText key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }
  // The key the next pop gives, or the empty text.
  KeyText peek() const { return keys_.empty() ? KeyText() : keys_.front(); }
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  void clear() { keys_.clear(); }

 private:
  std::deque<KeyText> keys_;
};

// Special keys as byte 0 followed by their code; constants, so nothing is built before main.
// A KeyText is made from one where a key is queued (KeyText(keys::kEnter)).
namespace keys {
inline constexpr std::string_view kUp{"\0H", 2};
inline constexpr std::string_view kDown{"\0P", 2};
inline constexpr std::string_view kLeft{"\0K", 2};
inline constexpr std::string_view kRight{"\0M", 2};
inline constexpr std::string_view kHome{"\0G", 2};
inline constexpr std::string_view kEnd{"\0O", 2};
inline constexpr std::string_view kInsert{"\0R", 2};
inline constexpr std::string_view kDelete{"\0S", 2};
inline constexpr std::string_view kPageUp{"\0I", 2};
inline constexpr std::string_view kPageDown{"\0Q", 2};
// The function keys the game has: F1..F10, plain and with Shift (F11 and F12 are the window's).
inline constexpr int kFunctionKeys = 10;
inline KeyText function(int n) {
  return std::string(1, '\0') + static_cast<char>(0x3A + n);
}
inline KeyText shiftedFunction(int n) {
  return std::string(1, '\0') + static_cast<char>(0x53 + n);
}
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEscape = "\x1b";
inline constexpr std::string_view kBackspace = "\b";
inline constexpr std::string_view kTab = "\t";
inline constexpr std::string_view kCtrlC = "\x03";
}  // namespace keys

}  // namespace kw58::console
