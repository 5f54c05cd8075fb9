#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AdsSdk.h"
#include "platform/ads/HouseAdsSettings.h"
#include "platform/ads/HouseFullScreenAd.h"

namespace fc {

class HouseBannerView;
class Links;
class UiModel;
class Widget;

/// Our own advertising SDK: house ads for the maker's other game, drawn as
/// widgets of the scene's screens, so the window draws them and scripts and
/// tests click them like any control. No mobile ad SDK runs here; this one
/// behaves like one, with the same initialisation, delegates, banner views,
/// load times and event codes.
///
/// Widgets, made when the SDK starts: `adBanner` (the banner strip, one
/// button `adBannerGet`), `adInterstitial` and
/// `adRewarded` (full-screen panels; see HouseFullScreenAd). A bottom
/// banner is anchored `banner`: the window's banner strip, which the
/// screens and the table leave free; it never takes the keyboard's focus.
class HouseAds : public AdsSdk {
 public:
  HouseAds(UiModel& ui, Links* links, HouseAdsSettings settings);
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  void SetInitializeDelegate(InitializeDelegate delegate) override { initDelegate_ = std::move(delegate); }
  void SetBannerDelegate(AdDelegate delegate) override { bannerDelegate_ = std::move(delegate); }
  void SetInterstitialDelegate(AdDelegate delegate) override { interstitialDelegate_ = std::move(delegate); }
  void SetRewardedDelegate(AdDelegate delegate) override { rewardedDelegate_ = std::move(delegate); }
  void Initialize() override;
  bool enabled() const override { return settings_.mode != AdsMode::Off; }

  void ShowBanner(int alignment) override;
  void DismissBanner() override;
  std::shared_ptr<AdBannerView> CreateBannerView(AdSize size, int alignment) override;

  bool IsInterstitialLoaded() const override { return interstitial_.loaded(); }
  void ShowInterstitial(const std::string& placement = "") override;
  bool IsRewardedLoaded() const override { return rewarded_.loaded(); }
  bool IsFullScreenShowing() const override { return interstitial_.showing() || rewarded_.showing(); }
  void ShowRewarded(const std::string& placement = "") override;

  void Poll(double realSeconds) override;

  /// Banner views made and not destroyed (the SDK's own banner not counted).
  std::size_t bannerViewCount() const;
  bool initialised() const { return initialised_; }
  const HouseAdsSettings& settings() const { return settings_; }

  // --- for the banner views ---
  void StartLoad(HouseBannerView& view);
  /// Queues a notification for the next poll.
  void Post(std::function<void()> notification) { queue_.push_back(std::move(notification)); }
  /// Redraws the banner strip: the newest view on show, or none.
  void RefreshBanner();

 private:
  void BuildWidgets();
  void Notify(AdEvent event, const AdError& error, const AdDelegate& delegate, Signal<>* opened, Signal<>* closed,
              Signal<>* reward, Signal<const AdError&>* failed);
  void NotifyInterstitial(AdEvent event, const AdError& error);
  void NotifyRewarded(AdEvent event, const AdError& error);
  void ShowFullScreen(HouseFullScreenAd& ad, double seconds, const std::function<void(AdEvent, const AdError&)>& notify,
                      const char* what);
  bool filled() const { return settings_.mode == AdsMode::On; }

  UiModel& ui_;
  Links* links_;
  HouseAdsSettings settings_;
  InitializeDelegate initDelegate_;
  AdDelegate bannerDelegate_, interstitialDelegate_, rewardedDelegate_;
  bool built_ = false;
  Widget* banner_ = nullptr;     ///< `adBanner`, once built
  Widget* bannerGet_ = nullptr;  ///< `adBannerGet`, once built
  bool starting_ = false;
  double startDue_ = 0.0;
  bool initialised_ = false;
  double now_ = 0.0;
  HouseFullScreenAd interstitial_;
  HouseFullScreenAd rewarded_;
  std::vector<std::shared_ptr<HouseBannerView>> views_;
  std::shared_ptr<HouseBannerView> sdkBanner_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace fc
