#pragma once

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The one-run target: a single to the batsman who hit the ball.
class OneRunScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  int oneRun = 0;
  int ball = 0;
  TemplateRef FloatingTextTemplate;

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace fc
