#pragma once

#include "engine/Behaviour.h"

namespace fc {

class InterstitialAtBreaks;
class SceneObject;

/// The breaks in play of this game: never during an innings; when an
/// innings ends, after its result, it shows the object that carries
/// `InterstitialAtBreaks` (hiding it first, so each break is a new
/// showing), at most once every `playSecondsBetweenBreaks` seconds of play
/// (game seconds: menus and pauses do not count). An innings that has
/// ended stays stopped after its break, whatever the interstitial did to
/// the time scale.
class AdBreakSchedule : public Behaviour {
 public:
  SceneObject* breakObject = nullptr;            ///< hidden between breaks (set by the scene)
  InterstitialAtBreaks* interstitial = nullptr;  ///< on `breakObject`
  double playSecondsBetweenBreaks = 180.0;

  void OnFirstFrame() override;
  void OnFrame() override;
  /// One break now.
  void Break();

 private:
  void KeepEndedInningsStopped();
  double lastBreakPlay_ = 0.0;  ///< game seconds at the last break (the start counts as one)
  bool inningsOver_ = false;
};

}  // namespace fc
