#pragma once

#include <memory>
#include <string>

#include "engine/AdBannerView.h"

namespace fc {

class HouseAds;

/// A banner view of the house SDK. It loads in the SDK's load time, then
/// shows until hidden or destroyed; the SDK draws the newest view on show
/// in its banner strip. Its notifications are queued by the SDK and raised
/// from `HouseAds::Poll`.
class HouseBannerView : public AdBannerView, public std::enable_shared_from_this<HouseBannerView> {
 public:
  enum class State { Idle, Loading, Loaded, Failed };

  HouseBannerView(HouseAds& sdk, AdSize size, int alignment) : sdk_(&sdk), size_(size), alignment_(alignment) {}

  void SetPlacement(const std::string& placement) override { placement_ = placement; }
  void LoadAd() override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  bool destroyed() const override { return destroyed_; }

  AdSize size() const { return size_; }
  int alignment() const { return alignment_; }
  const std::string& placement() const { return placement_; }
  State state() const { return state_; }
  /// Loaded, not hidden and not destroyed: on screen when it is the newest.
  bool onScreen() const { return state_ == State::Loaded && !hidden_ && !destroyed_; }

  // --- the SDK's side ---
  /// A load in flight, due at `due`.
  void StartLoading(double due);
  double loadDue() const { return loadDue_; }
  /// Ends the load: loaded, or failed with `error`.
  void FinishLoad(bool filled, const AdError& error);
  /// The SDK is going away: nothing to call back any more.
  void Detach() { sdk_ = nullptr; }

 private:
  HouseAds* sdk_;
  AdSize size_;
  int alignment_;
  std::string placement_;
  State state_ = State::Idle;
  double loadDue_ = 0.0;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace fc
