#include "host/window/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace kw58::host {

namespace {

// A closed terminal asks the program to end as SIGTERM does: raise() may be called from a
// handler.
void hangUp(int) {
  std::raise(SIGTERM);
}

// The children of the thread that waits (/proc/self/task/TID/children) and the status to end
// with, set before the handler is.
std::array<char, 64> waitingChildren{};
int endingStatus = 0;

extern "C" void endAtOnce(int) {
  const int fd = ::open(waitingChildren.data(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    std::array<char, 256> text{};
    const ssize_t n = ::read(fd, text.data(), text.size() - 1);
    ::close(fd);
    pid_t pid = 0;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = text[static_cast<std::size_t>(i)];
      if (c >= '0' && c <= '9') {
        pid = pid * 10 + (c - '0');
      } else if (pid > 0) {
        ::kill(pid, SIGKILL);
        pid = 0;
      }
    }
  }
  ::_exit(endingStatus);
}

class EndAtOnce {
 public:
  explicit EndAtOnce(int status) {
    endingStatus = status;
    std::snprintf(waitingChildren.data(), waitingChildren.size(), "/proc/self/task/%d/children",
                  static_cast<int>(::gettid()));
    struct sigaction action {};
    action.sa_handler = endAtOnce;
    ::sigaction(SIGTERM, &action, &term_);
    ::sigaction(SIGHUP, nullptr, &hangUp_);
    // Started under nohup, a hang-up stays ignored.
    if (hangUp_.sa_handler != SIG_IGN) ::sigaction(SIGHUP, &action, nullptr);
  }
  ~EndAtOnce() {
    ::sigaction(SIGTERM, &term_, nullptr);
    ::sigaction(SIGHUP, &hangUp_, nullptr);
  }
  EndAtOnce(const EndAtOnce&) = delete;
  EndAtOnce& operator=(const EndAtOnce&) = delete;

 private:
  struct sigaction term_ {};
  struct sigaction hangUp_ {};
};

}  // namespace

void endAtOnceWhile(const std::function<void()>& wait, int status) {
  const EndAtOnce ending(status);
  wait();
}

void endAsTerminated() {
  // Past a file-size limit a write of the recording or of the kept game then fails as on a full
  // disk, with its one warning, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction current {};
  // Started under nohup, a hang-up is meant to be ignored.
  if (::sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  std::signal(SIGHUP, hangUp);
}

}  // namespace kw58::host
