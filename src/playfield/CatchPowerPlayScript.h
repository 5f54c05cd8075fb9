#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The catch target. Late in a big chase it drops the catch and gives
/// runs (blue); otherwise the catch is taken and the batsman who hit the
/// ball is out (red). In a format it does not know it does nothing. Its
/// colour follows the ball count every frame, so a new innings starts red
/// and the colour turns as the count enters (or leaves) the drop window.
class CatchPowerPlayScript : public TargetScript {
 public:
  int wicket = 0;
  std::string howout;
  TemplateRef FloatingTextCaughtTemplate;
  float explosionStrength = 30.0f;
  int score = 0;  ///< the runs of the last dropped catch
  int ball = 0;
  int fourRun = 0;
  TemplateRef FloatingTextTemplate;
  std::string powerAudioClip;
  std::string AudioClip;

  /// When a format drops catches: balls bowled in [firstBall, lastBall]
  /// and a target above `targetAbove`; a drop pays `runs`.
  struct DropRule {
    const char* format;
    int firstBall;
    int lastBall;
    int targetAbove;
    int runs;
    /// Whether the end of a contact turns the colour back to red when no
    /// drop is due (otherwise it keeps its colour).
    bool redWhenNotDue;
  };
  /// The rule of a format; nullptr for a format without catches.
  static const DropRule* RuleFor(const std::string& format);

  void OnFirstFrame() override;
  [[gnu::hot]] void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

 private:
  /// Compares the balls bowled and the target with the rule; true when a
  /// catch now would be dropped.
  bool DropDue(const DropRule& rule);

  int ballBowled = 0;
  int targetRuns = 0;
  int powerPlayL = 0;
  int powerPlayH = 0;
  int powerPlay = 0;
};

}  // namespace fc
