// The kept game's flushes to the disk, on a thread of their own so that the game never waits
// for the disk: each waiting screen asks for one, and the file is flushed then, or a second
// after the flush before it when that was less than a second ago. So after a power cut the
// kept game holds every key up to the last screen that waited a second, at the cost of at most
// one fsync a second.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kw58::host {

inline constexpr std::chrono::milliseconds kFlushGap{1000};

class PacedFlush {
 public:
  explicit PacedFlush(std::chrono::milliseconds gap = kFlushGap);
  // Any flush asked for and not yet done is done first.
  ~PacedFlush();
  PacedFlush(const PacedFlush&) = delete;
  PacedFlush& operator=(const PacedFlush&) = delete;

  // The file asked flushes go to from now, or -1 for none. Returns once no flush of the one
  // before is under way, so the caller may close it then; a flush it still wanted is done first.
  void track(int fd);
  // A screen waits: flush the file soon.
  void request();

 private:
  void run();
  void flushLocked(std::unique_lock<std::mutex>& lock);

  const std::chrono::milliseconds gap_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int fd_ = -1;
  bool wanted_ = false;
  bool flushing_ = false;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point last_{};
  std::thread thread_;
};

}  // namespace kw58::host
