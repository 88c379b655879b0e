#include "host/window/kept_game_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/common/utf8_path.h"

namespace kw58::host {

namespace {

constexpr char kDirectory[] = "kw58";
constexpr char kFileName[] = "last.kw58";
constexpr char kNewFileName[] = "last.kw58.new";
constexpr char kLockName[] = "last.lock";
// Far beyond the record of any game played by a person (a race writes a few hundred bytes):
// a longer file is something else.
constexpr off_t kLongestRecord = 64 * 1024 * 1024;

std::string reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

}  // namespace

std::string keptGameFolder(const XdgEnvironment& environment) {
  const std::filesystem::path base = stateHome(environment);
  if (base.empty()) return {};
  return (base / kDirectory).string();
}

KeptGameFile::KeptGameFile(const std::string& folder, std::ostream& warnings)
    : path_(shownPath(pathFromUtf8(folder) / kFileName)), warnings_(warnings) {
  if (folder.empty()) throw KeptGameUnavailable("there is no home folder to keep it in");
  folder_ = std::make_unique<KeptFolder>(folder, kLockName);
}

KeptGameFile::~KeptGameFile() {
  writer_.reset();
  // A record left by a program that was killed before its record was taken over.
  if (!taken_) folder_->remove(kNewFileName);
}

KeptGameFile::Reading KeptGameFile::read() const {
  const int fd = folder_->openForReading(kFileName);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP) return {std::nullopt, path_ + " is a symbolic link"};
    return {std::nullopt, reason("cannot open " + path_)};
  }
  Reading reading;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    reading.problem = reason("cannot look at " + path_);
  } else if (!S_ISREG(info.st_mode)) {
    reading.problem = path_ + " is not a file";
  } else if (info.st_size > kLongestRecord) {
    reading.problem = path_ + " is too long for a kept game";
  } else {
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done == text.size()) {
      reading.text = std::move(text);
    } else {
      reading.problem = reason("cannot read " + path_);
    }
  }
  ::close(fd);
  return reading;
}

ScriptWriter& KeptGameFile::begin() {
  writer_.reset();
  taken_ = false;
  // The lock makes this program the only one writing here: a new record left by one that was
  // killed is stale, and O_EXCL with O_NOFOLLOW refuses anything that appeared in its place.
  folder_->remove(kNewFileName);
  const int fd = folder_->createNew(kNewFileName);
  if (fd < 0) throw KeptGameUnavailable(reason("cannot create " + path_ + ".new"));
  writer_ = std::make_unique<ScriptWriter>(fd, path_, warnings_);
  return *writer_;
}

void KeptGameFile::takeOver() {
  if (writer_ == nullptr || taken_) return;
  if (!folder_->rename(kNewFileName, kFileName)) {
    warnings_ << "kw58: " << reason("cannot keep the game in " + path_) << "\n";
    return;
  }
  taken_ = true;
}

bool KeptGameFile::failed() const {
  return writer_ != nullptr && writer_->failed();
}

void KeptGameFile::drop() {
  writer_.reset();
  folder_->remove(taken_ ? kFileName : kNewFileName);
  taken_ = false;
}

}  // namespace kw58::host
