/*
 * Maps each flow state to its enumerator's spelling; the results are string literals, so they stay
 * valid for the whole run and the caller frees nothing.
 */
#include "record/flow_state.h"

namespace kw58::game {

const char* flowStateName(FlowState state) {
  // There is no default label, so a compiler that warns about unhandled enumerators points out a
  // state added without a name.
  switch (state) {
    case FlowState::Title:
      return "Title";
    case FlowState::Settings:
      return "Settings";
    case FlowState::SpeedAdjust:
      return "SpeedAdjust";
    case FlowState::ColourAdjust:
      return "ColourAdjust";
    case FlowState::RedAdjust:
      return "RedAdjust";
    case FlowState::GreenAdjust:
      return "GreenAdjust";
    case FlowState::BlueAdjust:
      return "BlueAdjust";
    case FlowState::NewGame:
      return "NewGame";
    case FlowState::NextRace:
      return "NextRace";
    case FlowState::BracketEntry:
      return "BracketEntry";
    case FlowState::StartWait:
      return "StartWait";
    case FlowState::OddsBoard:
      return "OddsBoard";
    case FlowState::Betting:
      return "Betting";
    case FlowState::RaceRun:
      return "RaceRun";
    case FlowState::Result:
      return "Result";
    case FlowState::GameOver:
      return "GameOver";
    case FlowState::Quit:
      return "Quit";
  }
  // Reached only by a value outside the enumerators, such as 17 cast to FlowState, since Quit is
  // 16.
  return "?";
}

}  // namespace kw58::game
