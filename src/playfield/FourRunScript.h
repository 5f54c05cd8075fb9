#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The four-run target: a boundary, with the runs and "Four" shown.
class FourRunScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  int fourRun = 0;
  std::string displayFour = "Four";
  int ball = 0;
  TemplateRef FloatingTextTemplate;
  TemplateRef FlashingTextTemplate;

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace fc
