#pragma once

#include "match/MatchState.h"
#include "screens/UIManager.h"

namespace fc {

/// Shows the batting pair of the state: both batsmen's order numbers, runs
/// and names, as the batting card's changes and the innings' set-up leave
/// them.
inline void ShowBattingPair(UIManager& ui, const MatchState& m) {
  ui.UpdateRBatNo(m.rBatNo);
  ui.UpdateLBatNo(m.lBatNo);
  ui.UpdateRBRuns(m.rightBatScore);
  ui.UpdateLBRuns(m.leftBatScore);
  ui.UpdateRBName(m.rightBatName);
  ui.UpdateLBName(m.leftBatName);
}

}  // namespace fc
