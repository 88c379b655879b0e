// The race itself: one randomly chosen bracket per tick takes a step until all six are in.
#include "race/race.h"
#include "race/race_layout.h"
#include "race/race_texts.h"

namespace kw58::race {
namespace {

using console::Console;
using console::LineEnd;

inline constexpr float kHalfStep = 3;
inline constexpr float kFinishX = 510;
inline constexpr float kRaceDelayUnit = 1000;
inline constexpr int kRankColumn = 72;

constexpr console::KeyRow kRaceRows[] = {{"q", ""}};
constexpr console::KeyTable kRaceKeys{"race", "", "", false, false, kRaceRows, {}};

int pickBracket(Console& console) {
  // Finished brackets stay in the draw; their turns are simply lost.
  return static_cast<int>(console::floor(console.randomUnit() * kRunnerCount + 1));
}

void raceDelay(const game::Settings& settings, Console& console) {
  console.busyDelay(kRaceDelayUnit * settings.speed);
}

}  // namespace

void stepRunner(game::GameState& game, Console& console, int bracket) {
  Runner& runner = game.race.runners[bracket];
  // A lost turn draws nothing and spends no delay.
  if (runner.rank != 0) return;
  const roster::Bracket& pictures = game.brackets[bracket];
  console.xorBlit(runner.x, runner.y, pictures.frameA);
  runner.x = runner.x + kHalfStep;
  console.xorBlit(runner.x, runner.y, pictures.frameB);
  raceDelay(game.settings, console);
  console.xorBlit(runner.x, runner.y, pictures.frameB);
  runner.x = runner.x + kHalfStep;
  console.xorBlit(runner.x, runner.y, pictures.frameA);
  // 100 + 6n first passes 510 at n = 69: every runner finishes standing at x = 514.
  if (runner.x > kFinishX) {
    runner.rank = game.race.nextRank;
    game.race.nextRank = game.race.nextRank + 1;
    console.locate(laneTextRow(bracket), kRankColumn);
    console.printNumber(runner.rank, LineEnd::No);
    console.printText(texts::kRankSuffix.in(console.language()), LineEnd::Yes);
  }
}

game::FlowState runRace(game::GameState& game, Console& console) {
  drawRaceScreen(game, console);
  for (;;) {
    // Any other key is read and dropped, one per tick.
    game.lastKey = console.pollKey(kRaceKeys);
    if (kRaceKeys.takes(game.lastKey, "q")) return game::FlowState::Quit;
    stepRunner(game, console, pickBracket(console));
    if (game.race.nextRank == kAllFinished) return game::FlowState::Result;
  }
}

console::KeyTables raceKeyTables() {
  return {&kRaceKeys};
}

}  // namespace kw58::race
