#pragma once

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// A bumper: its runs go to the total only, with no tally and no batsman.
/// A bumper that pays no run (`score` 0) counts its ball as a dot ball.
class BumperHatScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  int ball = 0;
  TemplateRef FloatingTextTemplate;

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace fc
