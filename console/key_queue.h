// Keys typed while the game is busy, in typing order. Bounded: a key typed while it is full is
// dropped, so a flood of key repeats can never exhaust memory.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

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

// Special keys as byte 0 followed by their code.
namespace keys {
inline const KeyText kUp = std::string("\0H", 2);
inline const KeyText kDown = std::string("\0P", 2);
inline const KeyText kLeft = std::string("\0K", 2);
inline const KeyText kRight = std::string("\0M", 2);
inline const KeyText kHome = std::string("\0G", 2);
inline const KeyText kEnd = std::string("\0O", 2);
inline const KeyText kInsert = std::string("\0R", 2);
inline const KeyText kDelete = std::string("\0S", 2);
inline const KeyText kPageUp = std::string("\0I", 2);
inline const KeyText kPageDown = std::string("\0Q", 2);
inline KeyText function(int n) {
  return std::string(1, '\0') + static_cast<char>(0x3A + n);
}
inline KeyText shiftedFunction(int n) {
  return std::string(1, '\0') + static_cast<char>(0x53 + n);
}
inline const KeyText kEnter = "\r";
inline const KeyText kEscape = "\x1b";
inline const KeyText kBackspace = "\b";
inline const KeyText kTab = "\t";
inline const KeyText kCtrlC = "\x03";
}  // namespace keys

}  // namespace kw58::console
