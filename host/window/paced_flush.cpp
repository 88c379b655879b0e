#include "host/window/paced_flush.h"

#include "host/platform/durable_file.h"

namespace kw58::host {

PacedFlush::PacedFlush(std::chrono::milliseconds gap) : gap_(gap), thread_([this] { run(); }) {}

PacedFlush::~PacedFlush() {
  track(-1);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PacedFlush::flushLocked(std::unique_lock<std::mutex>& lock) {
  const int fd = fd_;
  wanted_ = false;
  flushing_ = true;
  lock.unlock();
  // A failed flush is not told: the write that matters fails too and says so.
  flushFileToDisk(fd);
  lock.lock();
  flushing_ = false;
  last_ = std::chrono::steady_clock::now();
  wake_.notify_all();
}

void PacedFlush::track(int fd) {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [this] { return !flushing_; });
  if (wanted_ && fd_ >= 0 && fd != fd_) flushLocked(lock);
  fd_ = fd;
  wanted_ = false;
}

void PacedFlush::request() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ < 0) return;
    wanted_ = true;
  }
  wake_.notify_all();
}

void PacedFlush::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (wanted_ && !flushing_); });
    if (stopping_) return;
    const auto due = last_ + gap_;
    if (std::chrono::steady_clock::now() < due) {
      // Woken early by another request or by the end: look again then.
      wake_.wait_until(lock, due, [this] { return stopping_; });
      continue;
    }
    if (wanted_ && fd_ >= 0) flushLocked(lock);
  }
}

}  // namespace kw58::host
