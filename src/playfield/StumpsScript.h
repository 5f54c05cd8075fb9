#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The stumps at the drain: a ball that falls in is bowled. With
/// `keptOutODI`, in an ODI a ball whose last bat touch was a shot (a
/// swinging bat, see `PlayedAndMissed`) that falls in is kept out instead: a dot ball, `keptOutText` shown, the ball
/// back to the bowler (the longer game is the safer one); a ball nobody played at is bowled.
class StumpsScript : public TargetScript {
 public:
  bool keptOutODI = false;
  std::string keptOutText = "Kept out";
  int wicket = 0;
  int ball = 0;
  std::string howout;
  TemplateRef FlashingTextBowledTemplate;
  std::string batOut;  ///< kept for the scene; the dismissal goes to the score manager

  void OnSensorEnter(const Shape& other) override;
};

}  // namespace fc
