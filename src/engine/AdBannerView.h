#pragma once

#include <string>

#include "engine/AdTypes.h"
#include "engine/Signal.h"

namespace fc {

/// One banner view of the ad SDK, made by `AdsSdk::CreateBannerView` with a
/// size and an alignment. It shows once its ad has loaded. The SDK keeps a
/// view until it is destroyed, so a banner can outlive the object that made
/// it; whoever subscribes to its notifications unsubscribes before going.
class AdBannerView {
 public:
  virtual ~AdBannerView() = default;

  virtual void SetPlacement(const std::string& placement) = 0;
  /// Asks for an ad: `loaded` or `failedToLoad` follows on a later frame.
  virtual void LoadAd() = 0;
  /// Shows a view that was hidden; `failedToOpen` when it has no ad.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Takes the view off the screen for good; it raises nothing afterwards.
  virtual void Destroy() = 0;
  virtual bool destroyed() const = 0;

  Signal<> loaded;
  Signal<const AdError&> failedToLoad;
  Signal<> opened;  ///< the player opened the ad
  Signal<const AdError&> failedToOpen;
  Signal<> closed;  ///< the player came back from the opened ad
};

}  // namespace fc
