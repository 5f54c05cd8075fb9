#pragma once

#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "playfield/BallRescue.h"
#include "screens/DropDownHelp.h"
#include "screens/PauseScript.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownTeamEdit.h"

namespace fc::test {

/// Every class-wide field of the game back to a fresh run's, so a test that
/// builds the whole scene starts as the program does.
inline void ResetGameClassState() {
  ScoreManager::ResetClassState();
  GameManager::ResetClassState();
  UIManager::ResetClassState();
  PauseScript::ResetClassState();
  DDEditTeamHandler::ResetClassState();
  DropDownTeamEdit::ResetClassState();
  DropDownHelp::ResetClassState();
  BallRescue::ResetClassState();
}

}  // namespace fc::test
