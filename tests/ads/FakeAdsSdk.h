/*
 * Answers the game's ad requests by recording them and leaves each notification to the test. The
 * delegates the game installs are stored, and the test calls them through `init`, `banner`,
 * `interstitial` and `rewarded`. Whether an ad counts as loaded is read from public flags, which
 * showing an ad does not change. Banner views are kept in `views` in the order of their making and
 * are not noted in `calls`.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AdsSdk.h"

namespace fc::test {

/// An ad SDK whose state the test sets and whose notifications the test
/// raises; it records what the game asked of it, in order.
class FakeAdsSdk : public AdsSdk {
 public:
  // Counts what was asked of one banner. The signals inherited from the base stay usable after
  // Destroy, which only sets `gone`, so a test can check that the game took its handlers off.
  class View : public AdBannerView {
   public:
    void SetPlacement(const std::string& p) override { placement = p; }
    void LoadAd() override { ++loads; }
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    void Destroy() override { gone = true; }
    bool destroyed() const override { return gone; }
    std::string placement;
    int loads = 0, shows = 0, hides = 0;
    bool gone = false;
    AdSize size = AdSize::Standard;
    int alignment = 0;
  };

  void SetInitializeDelegate(InitializeDelegate d) override {
    calls.push_back("SetInitializeDelegate");
    init = std::move(d);
  }
  void SetBannerDelegate(AdDelegate d) override {
    calls.push_back("SetBannerDelegate");
    banner = std::move(d);
  }
  void SetInterstitialDelegate(AdDelegate d) override {
    calls.push_back("SetInterstitialDelegate");
    interstitial = std::move(d);
  }
  void SetRewardedDelegate(AdDelegate d) override {
    calls.push_back("SetRewardedDelegate");
    rewarded = std::move(d);
  }
  // Reports no result: the test calls `init` when it wants one.
  void Initialize() override { calls.push_back("Initialize"); }
  bool enabled() const override { return on; }
  void ShowBanner(int alignment) override { calls.push_back("ShowBanner " + std::to_string(alignment)); }
  void DismissBanner() override { calls.push_back("DismissBanner"); }
  std::shared_ptr<AdBannerView> CreateBannerView(AdSize size, int alignment) override {
    auto v = std::make_shared<View>();
    v->size = size;
    v->alignment = alignment;
    // The list and the caller share the view, so it outlives the game's own hold on it.
    views.push_back(v);
    return v;
  }
  bool IsInterstitialLoaded() const override { return interstitialLoaded; }
  // Works whatever `interstitialLoaded` says, so a call in the list proves only that the game
  // asked. The quotes make an empty placement visible as ''.
  void ShowInterstitial(const std::string& placement) override {
    calls.push_back("ShowInterstitial '" + placement + "'");
  }
  bool IsRewardedLoaded() const override { return rewardedLoaded; }
  bool IsFullScreenShowing() const override { return fullScreenShowing; }
  void ShowRewarded(const std::string& placement) override { calls.push_back("ShowRewarded '" + placement + "'"); }
  // Passing time brings no event here.
  void Poll(double) override {}

  bool on = true;
  bool interstitialLoaded = false;
  bool rewardedLoaded = false;
  bool fullScreenShowing = false;
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<View>> views;
  InitializeDelegate init;
  AdDelegate banner, interstitial, rewarded;
};

}  // namespace fc::test
