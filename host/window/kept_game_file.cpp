/*
 * Records the running game in a second file beside the kept one and renames it over that once it
 * is whole, so last.kw58 holds either the old record or the new. The order is begin, writeLine,
 * takeOver, then finish or drop, and lines may be written both before and after takeOver. taken_
 * says which of the two names the current record has, and so which file the closing calls act on.
 * read and setAside deal with the record of an earlier run.
 */
#include "host/window/kept_game_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "host/common/free_name.h"
#include "host/platform/durable_file.h"
#include "host/platform/outside_text.h"
#include "host/platform/utf8_path.h"
#include "host/window/screenshot.h"

namespace kw58::host {

namespace {

constexpr char kDirectory[] = "kw58";
constexpr char kFileName[] = "last.kw58";
constexpr char kNewFileName[] = "last.kw58.new";
constexpr char kLockName[] = "last.lock";
constexpr std::string_view kSetAsideExtension = ".kw58";
constexpr std::string_view kCheckLine = "check ";

std::string reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// A set-aside name's place in time: its stamp, then its number (1 without one).
struct SetAsideOrder {
  std::string stamp;
  int number = 1;
  std::string name;
};

// Splits a valid name into its sort keys: "unfinished-STAMP-12.kw58" gives STAMP and 12, and a
// name without a number gives 1. Other names in the folder, such as the lock's, give nullopt and
// so are never pruned.
std::optional<SetAsideOrder> setAsideOrder(std::string_view name) {
  if (!isSetAsideName(name)) return std::nullopt;
  std::string_view rest = name.substr(kSetAsidePrefix.size());
  rest.remove_suffix(kSetAsideExtension.size());
  constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS
  SetAsideOrder order{std::string(rest.substr(0, kStampLength)), 1, std::string(name)};
  if (rest.size() > kStampLength) {
    const std::string_view number = rest.substr(kStampLength + 1);
    // A number too large for an int leaves order.number at 1, as from_chars does not touch it
    // then.
    std::from_chars(number.data(), number.data() + number.size(), order.number);
  }
  return order;
}

// Only the newest kSetAsideKept set-aside games stay.
void pruneSetAside(const KeptFolder& folder) {
  std::vector<SetAsideOrder> found;
  for (const std::string& name : folder.names()) {
    if (std::optional<SetAsideOrder> order = setAsideOrder(name)) found.push_back(*order);
  }
  if (found.size() <= kSetAsideKept) return;
  // Newest first. Stamps have a fixed width, so comparing them as text orders them by time; the
  // numbers are compared as integers, since as text 10 would come before 2.
  std::sort(found.begin(), found.end(), [](const SetAsideOrder& a, const SetAsideOrder& b) {
    return a.stamp != b.stamp ? a.stamp > b.stamp : a.number > b.number;
  });
  // With 12 games found, those at index 10 and 11 are removed, the two oldest.
  for (std::size_t i = kSetAsideKept; i < found.size(); ++i) {
    folder.remove(found[i].name.c_str());
  }
}

}  // namespace

bool isSetAsideName(std::string_view name) {
  if (!name.starts_with(kSetAsidePrefix) || !name.ends_with(kSetAsideExtension)) return false;
  std::string_view rest = name.substr(kSetAsidePrefix.size());
  rest.remove_suffix(kSetAsideExtension.size());
  constexpr std::string_view kForm = "dddddddd-dddddd";
  if (rest.size() < kForm.size()) return false;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = rest[i] >= '0' && rest[i] <= '9';
    // A 'd' place must hold a digit and a '-' place must hold exactly '-', not just something
    // other than a digit.
    if ((kForm[i] == 'd') != digit || (kForm[i] == '-' && rest[i] != '-')) return false;
  }
  rest.remove_prefix(kForm.size());
  if (rest.empty()) return true;
  // The size check refuses a lone "-", which all_of would accept, being true for an empty range.
  if (rest.size() < 2 || rest.front() != '-') return false;
  return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string keptGameFolder(const XdgEnvironment& environment) {
  const std::filesystem::path base = stateHome(environment);
  if (base.empty()) return {};
  return (base / kDirectory).string();
}

// Inside the program the path is UTF-8 with "/"; messages show it in the system's own form.
KeptGameFile::KeptGameFile(const std::string& folder, std::ostream& warnings)
    : path_(folder + "/" + kFileName),
      shown_(quoteOutsidePath(host::shownPath(pathFromUtf8(path_)))),
      shownNew_(quoteOutsidePath(host::shownPath(pathFromUtf8(path_ + ".new")))),
      warnings_(warnings) {
  // The names above were built from the empty folder too, but nothing has been opened yet, and the
  // throw keeps them from being used.
  if (folder.empty()) throw KeptGameUnavailable("there is no home folder to keep it in");
  folder_ = std::make_unique<KeptFolder>(folder, kLockName);
}

KeptGameFile::~KeptGameFile() {
  finish();
}

KeptGameFile::Reading KeptGameFile::read() const {
  const int fd = folder_->openForReading(kFileName);
  if (fd < 0) {
    // Only a missing file counts as no kept game. Other failures set present and a problem, so
    // that the caller can tell them apart from an empty folder.
    if (errno == ENOENT) return {};
    if (errno == ELOOP) return {std::nullopt, shown_ + " is a symbolic link", true};
    return {std::nullopt, reason("cannot open " + shown_), true};
  }
  Reading reading;
  reading.present = true;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // The type and size are checked on the open descriptor before a byte is read, which also
    // bounds the buffer below.
    reading.problem = reason("cannot look at " + shown_);
  } else if (!S_ISREG(info.st_mode)) {
    reading.problem = shown_ + " is not a file";
  } else if (static_cast<std::uint64_t>(info.st_size) > kLongestKeptGame) {
    reading.problem = shown_ + " is longer than a kept game can be (" +
                      std::to_string(kLongestKeptGame / (1024 * 1024)) + " MB)";
  } else {
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // A file that shrank since fstat ends the loop here with done below the size, and is
      // reported as a problem rather than returned cut short.
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done == text.size()) {
      // An empty file arrives here as well and gives a text that is present but empty, not a
      // missing one.
      reading.text = std::move(text);
    } else {
      reading.problem = reason("cannot read " + shown_);
    }
  }
  ::close(fd);
  return reading;
}

bool KeptGameFile::holdsGame() const {
  return folder_->holds(kFileName);
}

std::string KeptGameFile::setAside() {
  const std::string stem = std::string(kSetAsidePrefix) + screenshotStamp(std::time(nullptr));
  // Tries the names of one second in turn. Only EEXIST leads to the next number; for another error
  // a different name would not help.
  for (int number = 1; number <= kMostNumberedNames; ++number) {
    const std::string name = numberedName(stem, number, kSetAsideExtension);
    if (folder_->moveWithoutReplacing(kFileName, name)) {
      // The move is flushed before older games are pruned, so their removal does not reach the
      // disk ahead of it.
      folder_->flush();
      pruneSetAside(*folder_);
      return quoteOutsidePath(
          host::shownPath(pathFromUtf8(path_).parent_path() / pathFromUtf8(name)));
    }
    if (errno != EEXIST) throw KeptGameUnavailable(reason("cannot move " + shown_ + " aside"));
  }
  throw KeptGameUnavailable("cannot move " + shown_ + " aside: every name of this second is taken");
}

void KeptGameFile::closeWriter() {
  // The flusher lets go of the descriptor before the writer goes, so it cannot flush one that was
  // closed or given to another file.
  flush_.track(-1);
  writer_.reset();
}

void KeptGameFile::begin() {
  closeWriter();
  // A record taken over earlier keeps the name last.kw58; from here on the flag speaks for the new
  // one.
  taken_ = false;
  // The lock makes this program the only one writing here: a new record left by one that was
  // killed is stale, and O_EXCL with O_NOFOLLOW refuses anything that appeared in its place.
  folder_->remove(kNewFileName);
  const int fd = folder_->createNew(kNewFileName);
  if (fd < 0) throw KeptGameUnavailable(reason("cannot create " + shownNew_));
  writer_ = std::make_unique<ScriptWriter>(fd, path_ + ".new", warnings_);
  flush_.track(fd);
}

void KeptGameFile::writeLine(std::string_view line) {
  // Without a record, before begin or after a failed takeOver, lines are dropped silently and the
  // game plays on.
  if (writer_ == nullptr) return;
  writer_->writeLine(line);
  if (line.starts_with(kCheckLine)) flush_.request();
}

bool KeptGameFile::takeOver() {
  // A repeated call returns true without renaming again; with no writer and nothing taken over it
  // returns false.
  if (writer_ == nullptr || taken_) return taken_;
  // From here to the rename, a failure closes and removes the new record and leaves last.kw58
  // untouched; later lines then go nowhere.
  if (writer_->failed()) {
    warnings_ << "kw58: the game is not kept, as its record "
              << quoteOutsidePath(host::shownPath(pathFromUtf8(writer_->path())))
              << " could not be written whole; " << shown_ << " stays as it was\n";
    closeWriter();
    folder_->remove(kNewFileName);
    return false;
  }
  // The new record is on the disk before its name takes the old one's place, and the rename is
  // on the disk before the game goes on: a power cut leaves one whole record or the other.
  if (!flushFileToDisk(writer_->fd())) {
    warnings_ << "kw58: "
              << reason("cannot flush " +
                        quoteOutsidePath(host::shownPath(pathFromUtf8(writer_->path()))))
              << "; " << shown_ << " stays as it was and this game is not kept\n";
    closeWriter();
    folder_->remove(kNewFileName);
    return false;
  }
  if (!folder_->rename(kNewFileName, kFileName)) {
    warnings_ << "kw58: " << reason("cannot keep the game in " + shown_) << "\n";
    closeWriter();
    folder_->remove(kNewFileName);
    return false;
  }
  folder_->flush();
  // The open descriptor follows the file through the rename, so writing simply goes on; only the
  // path the writer knows has to change.
  writer_->renamed(path_);
  taken_ = true;
  return true;
}

bool KeptGameFile::failed() const {
  return writer_ != nullptr && writer_->failed();
}

void KeptGameFile::finish() {
  // Can be called again, as the destructor does after an explicit finish or drop: there is no
  // writer left to flush, and removing a name that is gone changes nothing.
  if (writer_ != nullptr && taken_) flushFileToDisk(writer_->fd());
  closeWriter();
  if (!taken_) folder_->remove(kNewFileName);
}

void KeptGameFile::drop() {
  closeWriter();
  // If the new record was never taken over, only that one goes, and an older kept game stays under
  // its name.
  folder_->remove(taken_ ? kFileName : kNewFileName);
  folder_->flush();
  taken_ = false;
}

}  // namespace kw58::host
