// Reading keys: the host fills the queue when the game asks, the game takes the oldest.
#include "console/console.h"

namespace kw58::console {

KeyText Console::pollKey(const KeyTable& keys) {
  askKeys(&keys);
  return takePolledKey();
}

KeyText Console::pollKey() {
  askKeys(nullptr);
  return takePolledKey();
}

KeyText Console::takePolledKey() {
  ++stats_.polls;
  KeyText key = nextKey(false);
  if (!key.empty()) ++stats_.keys;
  return key;
}

KeyText Console::nextKey(bool lineEntry) {
  const KeyRequest request{lineEntry, activity()};
  host_.keyRequested(request, screen_, keys_);
  return keys_.pop();
}

void Console::askKeys(const KeyTable* keys) {
  if (keys == askedKeys_) return;
  askedKeys_ = keys;
  tell(KeysAsked{keys});
}

// Each counter only grows, so their sum changes whenever any of them does: a host comparing two
// requests sees every screen change, random draw and delay in between. The revision moves only
// for changes a player could see, so a loop that only writes its menu line again stays still.
std::uint64_t Console::activity() const {
  return screen_.revision + stats_.randomDraws + stats_.delays;
}

}  // namespace kw58::console
