/*
 * Keeps the load and visibility state of one banner, while the SDK owns the clock and the strip.
 * LoadAd goes through the SDK, which calls StartLoading with a due time and later FinishLoad from
 * its poll.
 */
#include "platform/ads/HouseBannerView.h"

#include "platform/ads/HouseAds.h"

namespace fc {

void HouseBannerView::LoadAd() {
  if (destroyed_ || !sdk_ || state_ == State::Loading) return;
  sdk_->StartLoad(*this);
}

void HouseBannerView::StartLoading(double due) {
  state_ = State::Loading;
  loadDue_ = due;
}

void HouseBannerView::FinishLoad(bool filled, const AdError& error) {
  if (state_ != State::Loading || !sdk_) return;
  state_ = filled ? State::Loaded : State::Failed;
  // A weak reference keeps a queued notification from prolonging the view's life.
  std::weak_ptr<HouseBannerView> self = weak_from_this();
  // A view destroyed before its notification is delivered raises nothing.
  sdk_->Post([self, filled, error] {
    auto v = self.lock();
    if (!v || v->destroyed_) return;
    if (filled)
      v->loaded.Raise();
    else
      v->failedToLoad.Raise(error);
  });
  sdk_->RefreshBanner();
}

void HouseBannerView::Show() {
  if (destroyed_ || !sdk_) return;
  if (state_ != State::Loaded) {
    std::weak_ptr<HouseBannerView> self = weak_from_this();
    sdk_->Post([self] {
      auto v = self.lock();
      if (v && !v->destroyed_) v->failedToOpen.Raise(AdError{aderror::NotLoaded, "the banner has no ad loaded"});
    });
    return;
  }
  hidden_ = false;
  sdk_->RefreshBanner();
}

void HouseBannerView::Hide() {
  if (destroyed_ || !sdk_) return;
  // Loading does not clear this flag, so a view hidden while loading stays off screen until Show
  // is called once it has loaded.
  hidden_ = true;
  sdk_->RefreshBanner();
}

void HouseBannerView::Destroy() {
  if (destroyed_) return;
  // Set before the refresh, which asks onScreen() whether this view still counts.
  destroyed_ = true;
  if (sdk_) sdk_->RefreshBanner();
}

}  // namespace fc
