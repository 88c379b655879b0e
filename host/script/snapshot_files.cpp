/*
 * Writes a console screen to disk, for a snapshot a script asks for and for the screen a failed
 * check found. Both ways meet in writeSnapshotFiles, which settles the file names first and then
 * writes the picture and, if wanted, the text. They differ on failure: a snapshot's SnapshotError
 * goes on to the caller, while a check's picture only reports it on the stream.
 */
#include "host/script/snapshot_files.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/free_name.h"
#include "host/common/snapshot.h"
#include "host/platform/outside_text.h"

namespace kw58::host {
namespace {

// Writes NAME.png, and NAME.txt with `withText`, into `directory`; returns the file names used.
std::vector<std::string> writeSnapshotFiles(const std::filesystem::path& directory,
                                            const std::string& name,
                                            const console::ScreenModel& screen, bool withText,
                                            ExistingFiles existing) {
  // The order counts: names follows it, so names[0] is the picture and names[1], present only with
  // withText, the text.
  std::vector<std::string_view> extensions = {".png"};
  if (withText) extensions.emplace_back(".txt");
  std::vector<std::string> names;
  if (existing == ExistingFiles::Keep) {
    FreeNames free = claimFreeNames(directory.string(), name, extensions);
    // An empty list means that no name could be claimed, and free.problem tells why.
    if (free.names.empty()) {
      throw SnapshotError("cannot write " +
                          quoteOutsidePath((directory / (name + ".png")).string()) + ": " +
                          free.problem);
    }
    names = std::move(free.names);
  } else {
    // With Replace, the name "end" gives end.png and end.txt, whether or not such files exist.
    for (const std::string_view extension : extensions)
      names.push_back(name + std::string(extension));
  }
  try {
    writeSnapshotPng((directory / names[0]).string(), screen);
    if (withText) writeTextLayer((directory / names[1]).string(), screen);
  } catch (const SnapshotError&) {
    // A pair is written whole or not at all: what was claimed or written of it goes.
    if (existing == ExistingFiles::Keep) {
      // Only names claimed by this call are removed; with Replace they may have belonged to
      // earlier files. The error_code form keeps a failed removal from throwing in place of the
      // SnapshotError passed on below.
      for (const std::string& made : names) {
        std::error_code ignored;
        std::filesystem::remove(directory / made, ignored);
      }
    }
    throw;
  }
  return names;
}

}  // namespace

// The returned function holds its own copy of the directory but only the pointer to report, so
// that stream must outlive it.
ScriptRunner::SnapFunction snapshotWriter(const std::filesystem::path& directory,
                                          ExistingFiles existing, std::ostream* report) {
  // The snapshot functions throw SnapshotError naming the file; the runner adds the line.
  return
      [directory, existing, report](const std::string& name, const console::ScreenModel& screen) {
        const std::vector<std::string> names =
            writeSnapshotFiles(directory, name, screen, true, existing);
        if (existing == ExistingFiles::Keep && report != nullptr) {
          *report << "kw58: snap " << quoteOutside(name) << ": " << quoteOutsidePath(names[0])
                  << " " << quoteOutsidePath(names[1]) << '\n';
        }
      };
}

void writeCheckPicture(const std::filesystem::path& directory, int line,
                       const console::ScreenModel& screen, std::ostream& err,
                       ExistingFiles existing) {
  try {
    const std::vector<std::string> names =
        writeSnapshotFiles(directory, std::to_string(line), screen, false, existing);
    if (existing == ExistingFiles::Keep) {
      err << "kw58: the screen found at line " << line << " is in " << quoteOutsidePath(names[0])
          << '\n';
    }
  } catch (const SnapshotError& error) {
    err << "kw58: " << error.what() << '\n';
  }
}

}  // namespace kw58::host
