#pragma once

#include "engine/Behaviour.h"

namespace fc {

class InterstitialAtBreaks;
class SceneObject;

/// The breaks in play of this game: every `ballsBetweenBreaks` balls of an
/// innings, and once when the innings ends, it shows the object that
/// carries `InterstitialAtBreaks` (hiding it first, so each break is a new
/// showing). An innings that has ended stays stopped after its break,
/// whatever the interstitial did to the time scale.
class AdBreakSchedule : public Behaviour {
 public:
  SceneObject* breakObject = nullptr;             ///< hidden between breaks (set by the scene)
  InterstitialAtBreaks* interstitial = nullptr;   ///< on `breakObject`
  int ballsBetweenBreaks = 30;

  void OnFirstFrame() override;
  void OnFrame() override;
  /// One break now.
  void Break();

 private:
  void KeepEndedInningsStopped();
  int lastBreakBall_ = 0;
  bool inningsOver_ = false;
};

}  // namespace fc
