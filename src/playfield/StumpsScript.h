#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The stumps at the drain: a ball that falls in is bowled. With
/// `keptOutODI`, in an ODI a ball whose last bat touch was a shot (a
/// swinging bat, see `PlayedAndMissed`) that falls in is kept out instead: a dot ball, `keptOutText` shown, the ball
/// back to the bowler (the longer game is the safer one); a ball nobody played at is bowled.
///
/// With `caughtBehind`, a ball that falls in within `edgeSeconds` of an
/// edge (it came off a bat at rest or dropping back, no shot) is caught
/// behind by the keeper, who stands at the stumps: a wicket, counted as a
/// catch, `caughtBehindText` shown. In cricket most batsmen are caught, and
/// a ball a bat only deflects is the keeper's chance.
class StumpsScript : public TargetScript {
 public:
  bool keptOutODI = false;
  std::string keptOutText = "Kept out";
  bool caughtBehind = false;
  float edgeSeconds = 1.0f;
  std::string caughtBehindText = "Caught behind!";
  std::string lbwText = "LBW!";
  int wicket = 0;
  int ball = 0;
  std::string howout;
  TemplateRef FlashingTextBowledTemplate;
  std::string batOut;  ///< kept for the scene; the dismissal goes to the score manager

  void OnSensorEnter(const Shape& other) override;
  /// The batsman offered no shot and the ball would have hit the stumps:
  /// out leg before wicket, `lbwText` shown (see `PlayedAndMissed`).
  void Lbw(SceneObject& ball);
  /// The ball took the bat's edge and the keeper held it: out caught,
  /// `caughtBehindText` shown (see `PlayedAndMissed::edgeShare`).
  void CaughtBehind(SceneObject& ball);
  /// True when the last wicket the stumps took was a catch behind them.
  bool lastWasCaught() const { return lastCaught_; }

 private:
  bool lastCaught_ = false;
};

}  // namespace fc
