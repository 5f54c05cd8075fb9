#pragma once

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// A bumper: its runs go to the total only, with no tally and no batsman.
/// A bumper that pays no run (`score` 0) counts its ball as a dot ball.
/// In an ODI it pays `scoreODI` instead when that is 0 or more: the longer
/// game is the slower one, its runs come from shots at the run targets.
class BumperHatScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  int scoreODI = -1;  ///< the bumper's runs in an ODI; -1: `score`
  int ball = 0;
  TemplateRef FloatingTextTemplate;

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace fc
