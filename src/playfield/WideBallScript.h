#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The wide target: extras to the total, no tally, no batsman.
class WideBallScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  int ball = 0;
  std::string wideball;
  TemplateRef FloatingTextTemplate;

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace fc
