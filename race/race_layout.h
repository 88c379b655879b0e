// The lanes of the race screen, shared by the screen, the run and the result.
#pragma once

#include <array>

#include "console/colours.h"

namespace kw58::race {

// Text row of each bracket's lane label and rank, brackets 1..6.
// clang-format off
inline constexpr std::array<int, 6> kLaneTextRow = {
    4,   // bracket 1
    6,   // bracket 2
    9,   // bracket 3
    11,  // bracket 4
    14,  // bracket 5
    16,  // bracket 6
};
// clang-format on

constexpr int laneTextRow(int bracket) {
  return kLaneTextRow[static_cast<std::size_t>(bracket - 1)];
}

inline constexpr int kRunnerCount = 6;
inline constexpr float kRunnerStartX = 100;
inline constexpr float kLaneSpacing = 40;  // runner b stands at y = 40 * b
inline constexpr float kFirstRank = 1;
inline constexpr float kAllFinished = kFirstRank + kRunnerCount;  // nextRank once all are in

inline constexpr int kTextWhite = console::kWhite;

}  // namespace kw58::race
