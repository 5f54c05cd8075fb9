#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The two-run target. During the power play at the start of the innings
/// (the first 36 balls in T20, 60 in any other format) it pays four runs,
/// turns yellow and shows "PowerPlay"; after it, two runs and blue. Its
/// colour and the label always show what the next contact will pay: they
/// follow the ball count every frame, from the first ball of an innings
/// and as the count passes the limit, whichever target the ball touched.
class TwoRunScript : public TargetScript {
 public:
  float explosionStrength = 30.0f;
  int score = 0;  ///< the runs of the last contact (or the next one, between contacts)
  int twoRun = 0;
  int ball = 0;
  int fourRun = 0;
  TemplateRef FloatingTextTemplate;
  std::string powerAudioClip;
  std::string AudioClip;

  /// Balls of the power play in a format.
  static int PowerPlayLimit(const std::string& format);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

 private:
  /// Compares the balls bowled with the limit and sets the colour, `score`
  /// and the label for it. True within the power play.
  bool ShowPowerPlayState();

  int ballBowled = 0;
  int powerPlay = 0;
};

}  // namespace fc
