#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The stumps at the drain: a ball that falls in is bowled.
class StumpsScript : public TargetScript {
 public:
  int wicket = 0;
  int ball = 0;
  std::string howout;
  TemplateRef FlashingTextBowledTemplate;
  std::string batOut;  ///< kept for the scene; the dismissal goes to the score manager

  void OnSensorEnter(const Shape& other) override;
};

}  // namespace fc
