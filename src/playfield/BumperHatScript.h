#pragma once

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// A bumper: its runs go to the total only, with no tally and no batsman.
/// A bumper that pays no run (`score` 0) counts its ball as a dot ball.
/// In an ODI it pays `scoreODI` instead when that is 0 or more: the longer
/// game is the slower one, its runs come from shots at the run targets.
///
/// With `rattleT20`, a T20 ball rattling from bumper to bumper is one shot,
/// not a run a bounce: the first bumper it meets after a bat (or the
/// bowler) counts as usual, the second is a dot ball, and every one after
/// that only kicks the ball on, counting no run and no ball, until a bat
/// touches it again (the ball's `PlayedAndMissed` keeps the count; a ball
/// without it counts every bumper).
class BumperHatScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  int scoreODI = -1;  ///< the bumper's runs in an ODI; -1: `score`
  int ball = 0;
  bool rattleT20 = false;  ///< in a T20, a rattle between the bumpers counts two balls at most
  TemplateRef FloatingTextTemplate;

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace fc
