// The state machine that runs the screens in turn, and the steps that belong to no screen.
#include "game/flow.h"

#include "betting/betting.h"
#include "console/colours.h"
#include "game/game_over_texts.h"
#include "race/race.h"
#include "roster/roster.h"
#include "title/title.h"

namespace kw58::game {
namespace {

using console::LineEnd;

constexpr int kGameOverSlime = 8;
constexpr float kGameOverPictureX = 160;
constexpr float kGameOverPictureY = 90;
constexpr int kGameOverColumn = 30;

constexpr console::KeyRow kGameOverRows[] = {{"space", ""}};
constexpr console::KeyTable kGameOverKeys{"game-over", "", "", true, false, kGameOverRows, {}};

// Runs the operation of one state and returns the next state (Quit has none: use quitProgram).
FlowState runState(FlowState state, GameState& game, console::Console& console) {
  switch (state) {
    case FlowState::Title:
      return title::showTitle(game, console);
    case FlowState::Settings:
      return title::runSettings(game, console);
    case FlowState::SpeedAdjust:
      return title::runSpeedAdjust(game, console);
    case FlowState::ColourAdjust:
      return title::runColourMenu(game, console);
    case FlowState::RedAdjust:
      return title::runColourChannel(game, console, title::Channel::Red);
    case FlowState::GreenAdjust:
      return title::runColourChannel(game, console, title::Channel::Green);
    case FlowState::BlueAdjust:
      return title::runColourChannel(game, console, title::Channel::Blue);
    case FlowState::NewGame:
      return newGame(game, console);
    case FlowState::NextRace:
      return nextRace(game, console);
    case FlowState::BracketEntry:
      return roster::enterBrackets(game, console);
    case FlowState::StartWait:
      return roster::waitForStart(game, console);
    case FlowState::OddsBoard:
      return betting::showOddsBoard(game, console);
    case FlowState::Betting:
      return betting::runBetting(game, console);
    case FlowState::RaceRun:
      return race::runRace(game, console);
    case FlowState::Result:
      return race::showResult(game, console);
    case FlowState::GameOver:
      return showGameOver(game, console);
    case FlowState::Quit:
      break;
  }
  return FlowState::Quit;
}

}  // namespace

int runFlow(console::Console& console) {
  console.initScreen();
  GameState game;
  FlowState state = FlowState::Title;
  FlowState left = state;
  while (state != FlowState::Quit) {
    left = state;
    state = advanceFlow(state, game, console);
  }
  // The host is told how the game ended: a recording's last line says so.
  quitProgram(game, console,
              left == FlowState::GameOver ? console::GameEnd::GameOver : console::GameEnd::Quit);
  return 0;
}

FlowState advanceFlow(FlowState state, GameState& game, console::Console& console) {
  // A return to the title starts everything afresh; what the console holds (palette, scroll
  // window, random seed) is not part of the record and stays.
  if (state == FlowState::Title) game = GameState{};
  // Between screens the game is busy: until the next screen polls, it takes no keys.
  console.leaveScreen();
  const FlowState next = runState(state, game, console);
  // A new game's money, a race's payout, the title's reset; a stake bought is told at once.
  console.tell(console::MoneyHeld{game.money});
  return next;
}

FlowState newGame(GameState& game, console::Console& console) {
  // The text colour is left alone: the title set-up's 7 is still in force.
  game.money = kStartMoney;
  roster::loadRoster(game, console);
  return FlowState::BracketEntry;
}

FlowState nextRace(const GameState& game, console::Console& console) {
  console.setTextColor(console::kWhite);
  console.clearScreen();
  // Any money at all, a fraction included, buys another race.
  if (game.money > 0) {
    roster::redrawRoster(game, console);
    return FlowState::BracketEntry;
  }
  return FlowState::GameOver;
}

FlowState showGameOver(GameState& game, console::Console& console) {
  console.clearScreen();
  // Reached from the settings menu no game has filled the roster yet, so slime NO.8's stepping
  // frame is still empty. The title's own capture of the same artwork stands in for it, so the
  // screen looks as it does after a lost game.
  const console::CapturedBlock& rosterPicture = game.roster[kGameOverSlime].frameB;
  const console::CapturedBlock& picture =
      rosterPicture.empty() ? game.demo.demoFrameB : rosterPicture;
  console.xorBlit(kGameOverPictureX, kGameOverPictureY, picture);
  console.locate(10, kGameOverColumn);
  console.printText(kGameOverMessage.in(console.language()), LineEnd::Yes);
  console.locate(12, kGameOverColumn);
  console.printText(kGameOverLine.in(console.language()), LineEnd::Yes);
  console.locate(14, kGameOverColumn);
  console.printText(kPushAnyKeyLine.in(console.language()), LineEnd::Yes);
  do {
    game.lastKey = console.pollKey(kGameOverKeys);
  } while (kGameOverKeys.rowOf(game.lastKey) == nullptr);
  return FlowState::Quit;
}

void quitProgram(const GameState&, console::Console& console, console::GameEnd how) {
  console.clearScreen();
  console.closeConsole(how);
}

console::KeyTables everyKeyTable() {
  console::KeyTables tables = console::lineEntryKeyTables();
  for (const console::KeyTables& part :
       {title::settingsKeyTables(), roster::bracketKeyTables(), betting::boardKeyTables(),
        race::raceKeyTables(), race::resultKeyTables(), console::KeyTables{&kGameOverKeys}}) {
    tables.insert(tables.end(), part.begin(), part.end());
  }
  return tables;
}

}  // namespace kw58::game
