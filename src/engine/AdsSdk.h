#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/AdBannerView.h"
#include "engine/AdTypes.h"
#include "engine/Signal.h"

namespace fc {

/// The advertising SDK, as a mobile ad SDK offers it: one initialisation,
/// one delegate a kind of ad (the initialisation result, banners,
/// interstitials, rewarded videos), the SDK's own banner, banner views, and
/// full-screen interstitials and rewarded videos that load by themselves
/// after the initialisation and again after each showing.
///
/// Every notification is delivered from `Poll`, on the game thread, never
/// inside the call that caused it. The delegates get every notification of
/// their kind; the signals below carry the same for the components that
/// subscribe and unsubscribe while they show an ad. A delegate set again
/// replaces the one before.
class AdsSdk {
 public:
  using InitializeDelegate = std::function<void(bool success, const AdError& error)>;
  using AdDelegate = std::function<void(AdEvent event, const AdError& error)>;

  virtual ~AdsSdk() = default;

  virtual void SetInitializeDelegate(InitializeDelegate delegate) = 0;
  virtual void SetBannerDelegate(AdDelegate delegate) = 0;
  virtual void SetInterstitialDelegate(AdDelegate delegate) = 0;
  virtual void SetRewardedDelegate(AdDelegate delegate) = 0;
  /// Starts the SDK; the initialisation delegate hears how it went.
  virtual void Initialize() = 0;
  /// False when ads are turned off: nothing is ever shown, and the game's
  /// ad controls may hide themselves.
  virtual bool enabled() const = 0;

  /// The SDK's own banner, at the alignment flags given (`AdAlign`).
  virtual void ShowBanner(int alignment) = 0;
  virtual void DismissBanner() = 0;
  /// A new banner view; it shows nothing until `LoadAd`.
  virtual std::shared_ptr<AdBannerView> CreateBannerView(AdSize size, int alignment) = 0;

  virtual bool IsInterstitialLoaded() const = 0;
  /// Shows the loaded interstitial ("" : no placement); an error
  /// notification when none is loaded.
  virtual void ShowInterstitial(const std::string& placement = "") = 0;
  virtual bool IsRewardedLoaded() const = 0;
  virtual void ShowRewarded(const std::string& placement = "") = 0;
  /// True while an interstitial or a rewarded video covers the game: the
  /// game's own keys and buttons then start and close nothing.
  virtual bool IsFullScreenShowing() const = 0;

  /// Advances the SDK to `realSeconds` of the scene's real clock and
  /// delivers what became due. The scene calls it once a frame.
  virtual void Poll(double realSeconds) = 0;

  Signal<> interstitialOpened;
  Signal<> interstitialClosed;
  Signal<const AdError&> interstitialFailed;
  Signal<> rewardedOpened;
  Signal<> rewardedClosed;
  Signal<> rewardEarned;
  Signal<const AdError&> rewardedFailed;
};

}  // namespace fc
