/*
 * Names the steps of the game; a screen function returns the one that is to follow.
 */
#pragma once

namespace kw58::game {

enum class FlowState {
  Title,
  Settings,
  SpeedAdjust,
  ColourAdjust,
  RedAdjust,
  GreenAdjust,
  BlueAdjust,
  NewGame,
  NextRace,
  BracketEntry,
  StartWait,
  OddsBoard,
  Betting,
  RaceRun,
  Result,
  GameOver,
  Quit,
};

const char* flowStateName(FlowState state);

}  // namespace kw58::game
