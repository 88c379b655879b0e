// Writes the slowest kept game to bring back that the bounds of a kept game accept, for
// window.continue_safety: the speed setting left walking for nearly as many requests as may go
// by outside line entry, then keys on the colour setting up to the lines a record may hold,
// each recolouring the background and checked. Its head names VERSION, as the program's own
// kept game does.
//
//   kw58_slow_kept_game VERSION FILE
#include <fstream>
#include <iostream>
#include <string>

#include "host/recording/continuing_host.h"
#include "host/recording/kept_game.h"
#include "host/recording/recorder.h"
#include "tests/support/kept_record.h"

namespace {

// The player: the speed setting ("1"), left walking, then the colour setting ("3" there) and
// the red channel's keys, down and up, each on a screen that waits.
std::string player() {
  constexpr std::uint64_t kOtherRequests = 200'000;  // the colour keys' own, and a margin
  std::string text = "clock 12:00:00.00\nwait\nkey 1\npolls " +
                     std::to_string(kw58::host::kMostKeptRequestsAwayFromEntry - kOtherRequests) +
                     "\nkey 3\nwait\nkey 7\n";
  // Each key writes its key, check and polls lines: as many as the record's lines allow.
  for (std::uint64_t i = 0; i < kw58::host::kMostKeptLines / 3 - 1000; ++i)
    text += i % 2 == 0 ? "wait\nkey 8\n" : "wait\nkey 7\n";
  return text + "wait\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kw58_slow_kept_game VERSION FILE\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << kw58::testing::keptRecordOf(player(),
                                     {kw58::host::recordingHead(argv[1]), "options: --continue"});
  out.flush();
  return out ? 0 : 1;
}
