#pragma once

#include <functional>
#include <string>

#include "engine/AdTypes.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace fc {

/// A break in play: each time its object is shown, the game stops and an
/// interstitial is shown; the game goes on when the ad closes or fails, or
/// at once when none is loaded.
class InterstitialAtBreaks : public Behaviour {
 public:
  std::string placementID;  ///< "" : shown without a placement

  Signal<> OnInterstitialAdOpened;
  Signal<> OnInterstitialAdClosed;
  Signal<> OnInterstitialAdError;

  /// Subscribes the three handlers, stops the game and shows the ad.
  void OnShown() override;
  void OnRemoved() override;

  void ShowInterstitial();
  void ShowInterstitial(const std::string& placement);
  /// Waits `delay` real seconds, then runs `action` when there is one.
  Routine Invokee(std::function<void()> action, float delay);

  bool subscribed() const { return subscribed_; }

 private:
  void Subscribe();
  void Unsubscribe();
  void Opened();
  void Closed();
  void Failed(const AdError& error);

  bool subscribed_ = false;
  Signal<>::Token openedToken_ = 0, closedToken_ = 0;
  Signal<const AdError&>::Token errorToken_ = 0;
};

}  // namespace fc
