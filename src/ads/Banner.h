#pragma once

#include <memory>
#include <string>

#include "engine/AdBannerView.h"
#include "engine/AdTypes.h"
#include "engine/Behaviour.h"
#include "engine/Signal.h"

namespace fc {

/// One banner view with a size and an alignment chosen in the scene, asked
/// for two seconds after the scene starts. Each view notification writes a
/// tagged line and raises its scene event.
class Banner : public Behaviour {
 public:
  enum class BannerSize { StandardBanner, LargeBanner, SmartBanner, AdaptiveBanner, IABMediumRectangle };
  enum class Vertical { BannerTop, BannerBottom, BannerVerticalCenter };
  enum class Horizontal { BannerHorizontalCenter, BannerLeft, BannerRight };

  std::shared_ptr<AdBannerView> bannerAdView;  ///< the view this object made, or none
  BannerSize bannerSize = BannerSize::StandardBanner;
  Vertical VerticalAlignment = Vertical::BannerBottom;
  Horizontal HorizontalAlignment = Horizontal::BannerHorizontalCenter;
  bool bannerOnAllScenes = true;  ///< the banner stays when this object goes
  std::string PlacementID;        ///< "" : none

  Signal<> OnBannerLoaded;
  Signal<> OnBannerFailedToLoaded;
  Signal<> OnBannerOpen;
  Signal<> OnBannerFailToOpen;
  Signal<> OnBannerClosed;

  void OnFirstFrame() override;
  void OnRemoved() override;

  /// Replaces this object's view with a new one and asks it for an ad.
  void ShowBanner();
  /// Show, hide or destroy this object's view; nothing when there is none.
  void ShowBannerr();
  void HideBanner();
  void DestroyBanner();

  /// The SDK's size and alignment flags for the scene's choices.
  static AdSize SdkSize(BannerSize size);
  static int AlignmentFlags(Vertical vertical, Horizontal horizontal);

 private:
  void Unsubscribe();
  Signal<>::Token loadedToken_ = 0, openedToken_ = 0, closedToken_ = 0;
  Signal<const AdError&>::Token failedToken_ = 0, failedOpenToken_ = 0;
};

}  // namespace fc
