#pragma once

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The dot-ball target: its runs go to the total only, never to a batsman.
class DotScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  int dotBall = 0;
  int ball = 0;
  TemplateRef FloatingTextTemplate;

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace fc
