#include "host/recording/recorder.h"

#include <cstdio>
#include <ctime>

#include "host/platform/local_time.h"
#include "host/script/picture_hash.h"
#include "host/script/script_command.h"

namespace kw58::host {
namespace {

std::string bytesText(const console::KeyText& key) {
  std::string text;
  for (const char c : key) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(c));
    text += hex;
  }
  return text;
}

std::string localDateTime() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = localTime(now);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local);
  return text + utcOffset(local, universalTime(now));
}

}  // namespace

std::string recordingHead(std::string_view version) {
  return "kw58 " + std::string(version) + " recording";
}

std::string clockText(console::TimeOfDay time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", time.hours, time.minutes, time.seconds,
                time.hundredths);
  return text;
}

void Recorder::write(std::string_view line) {
  out_(line);
  lastLineWasCheck_ = false;
}

void Recorder::comment(std::string_view text) {
  std::string line(kCommentLead);
  line += text;
  write(line);
}

void Recorder::head(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) comment(line);
  comment("recorded " + localDateTime());
}

void Recorder::writePolls() {
  if (emptyPolls_ == 0) return;
  write("polls " + std::to_string(emptyPolls_));
  emptyPolls_ = 0;
}

void Recorder::writeCheck(const console::ScreenModel& screen) {
  write("check " + pictureHashText(pictureHash(screen)));
  lastLineWasCheck_ = true;
  ++checks_;
}

void Recorder::settlePrevious(const console::ScreenModel* screen) {
  if (!havePrevious_) return;
  havePrevious_ = false;
  if (gapClock_) {
    if (*gapClock_ != lastClock_) {
      // The replay reaches this line at the previous request itself: the polls before it end
      // there.
      writePolls();
      write("clock " + clockText(*gapClock_));
      lastClock_ = *gapClock_;
    }
    gapClock_.reset();
  }
  if (previousTaken_.empty()) {
    ++emptyPolls_;
    return;
  }
  writePolls();
  const std::optional<std::string> line = scriptLineForKey(previousTaken_);
  // The window delivers no such key today; should one come, the replay goes without it and its
  // next check says where.
  write(line ? *line : "# a key with no script form:" + bytesText(previousTaken_));
  if ((previousWaiting_ || previousTakenByScreen_) && screen != nullptr) writeCheck(*screen);
}

void Recorder::keyRequest(const console::KeyRequest& request, const console::KeyTable* asked,
                          const console::ScreenModel& screen, const console::KeyText& taken) {
  if (ended_) return;
  settlePrevious(&screen);
  // Waiting as a `wait` line means it, judged on the requests alone: the key does not count.
  previousWaiting_ = idle_.observe(request, true);
  // A screen that moves while it asks (the speed setting's walking slime) never waits as a
  // `wait` means it, but a key it takes changes what it shows: checked as well, so that a
  // changed key anywhere is found at its line. Only there: a check costs a picture's hash at
  // every replay, and keys typed ahead on a screen that waits need none between them.
  previousTakenByScreen_ = !taken.empty() && asked != nullptr && asked->movesWhileAsking &&
                           asked->rowOf(taken) != nullptr;
  previousTaken_ = taken;
  havePrevious_ = true;
  ++requests_;
}

console::TimeOfDay Recorder::clockRead(console::TimeOfDay now) {
  if (ended_ || requests_ == 0) return ended_ ? now : console::TimeOfDay{};
  if (!gapClock_) gapClock_ = now;
  return *gapClock_;
}

void Recorder::end(std::string_view how) {
  ended_ = true;
  std::string text(kEndComment);
  text += how;
  comment(text);
}

void Recorder::endedAtRequest(const console::ScreenModel& screen, std::string_view how) {
  if (ended_) return;
  settlePrevious(&screen);
  writePolls();
  if (!lastLineWasCheck_) writeCheck(screen);
  end(how);
}

void Recorder::endedByGame(const console::ScreenModel& screen, std::string_view how) {
  // The same lines: the runner verifies them at the last request or after the game's end.
  endedAtRequest(screen, how);
}

void Recorder::endedElsewhere(std::string_view how) {
  if (ended_) return;
  settlePrevious(nullptr);
  writePolls();
  end(how);
}

}  // namespace kw58::host
