#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The six-run target, and the six a rewarded video grants.
class SixRunScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;
  std::string displaySix = "Six";
  int sixRun = 0;
  int ball = 0;
  TemplateRef FloatingTextTemplate;
  TemplateRef FlashingTextTemplate;

  void OnContactBegin(const Contact& contact) override;

  /// The rewarded six: stops the game, adds this target's runs and six
  /// count, plays its sound and shows its texts. No ball is counted and no
  /// batsman credited (nobody hit it).
  void SixRunReward();
  /// Outcomes of the rewarded video that give nothing: one log line each.
  void Skip();
  void Failed();

 private:
  ScoringRow Row() const;
};

}  // namespace fc
