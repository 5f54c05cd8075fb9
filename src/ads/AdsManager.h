#pragma once

#include "engine/AdTypes.h"
#include "engine/Behaviour.h"

namespace fc {

class AdsSdk;

/// Starts the advertising SDK with one delegate a kind of notification,
/// each of which only writes what happened to the log, and offers show and
/// hide operations for controls. A scene without an SDK shows no ads.
class AdsManager : public Behaviour {
 public:
  /// Installs the four delegates, then initialises the SDK.
  void OnFirstFrame() override;
  /// Takes the delegates back from the SDK, which outlives the scene.
  void OnRemoved() override;

  /// The SDK's banner at the bottom, centred (flags 34).
  void ShowBanner();
  void HideBanner();
  /// Shows the loaded interstitial, or logs that none is cached.
  void ShowInterstitial();
  /// Shows the loaded rewarded video, or logs that none is cached.
  void ShowRewarded();

  // The delegates (the SDK calls them; public for the scene and tests).
  void InitializeDelegate(bool success, const AdError& error);
  void BannerDelegate(AdEvent event, const AdError& error);
  void InterstitialDelegate(AdEvent event, const AdError& error);
  void RewardedDelegate(AdEvent event, const AdError& error);

 private:
  AdsSdk* sdk();
};

}  // namespace fc
