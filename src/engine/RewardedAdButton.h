#pragma once

#include <string>

#include "engine/AdTypes.h"
#include "engine/Behaviour.h"
#include "engine/Signal.h"

namespace fc {

class Widget;

/// The ad SDK's ready-made rewarded-ad button: `ShowAd` (bound to the
/// button) plays a rewarded video, and the scene connects the outcome
/// events to the game's operations. Only the video this button started
/// raises them: a video shown some other way grants nothing here. With ads
/// turned off the button is hidden.
class RewardedAdButton : public Behaviour {
 public:
  Widget* button = nullptr;  ///< the control it is placed on (set by the scene)
  std::string placement;     ///< "" : none

  Signal<> onAdOpened;
  Signal<> onUserEarnedReward;
  Signal<> onAdSkipped;  ///< closed before the reward was earned
  Signal<> onAdClosed;
  Signal<const AdError&> onAdFailed;  ///< nothing loaded, or the video failed

  void OnFirstFrame() override;
  void OnRemoved() override;

  void ShowAd();
  bool playing() const { return playing_; }

 private:
  void Subscribe();
  void Unsubscribe();
  void Finish();

  bool playing_ = false;
  bool earned_ = false;
  Signal<>::Token openedToken_ = 0, earnedToken_ = 0, closedToken_ = 0;
  Signal<const AdError&>::Token failedToken_ = 0;
};

}  // namespace fc
