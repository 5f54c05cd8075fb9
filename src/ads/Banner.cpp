/*
 * Owns one banner view at a time and relays its five notifications as log lines and scene signals.
 * Showing builds a fresh view, subscribes to it and then loads an ad; hiding keeps the view, so it
 * can be shown again without a new load. The subscription tokens belong to the current view, so
 * they are given back before that view is destroyed or let go.
 */
#include "ads/Banner.h"

#include "ads/AdsLog.h"
#include "engine/AdsSdk.h"
#include "engine/Scene.h"

namespace fc {

namespace {

constexpr AdSize kSizes[] = {AdSize::Standard, AdSize::Large, AdSize::Smart, AdSize::Adaptive,
                             AdSize::MediumRectangle};                                     // by BannerSize
constexpr int kVertical[] = {AdAlign::Top, AdAlign::Bottom, AdAlign::VerticalCenter};      // by Vertical
constexpr int kHorizontal[] = {AdAlign::HorizontalCenter, AdAlign::Left, AdAlign::Right};  // by Horizontal

// Looks up a table by an enum's numeric value, so each table must keep the order of its enum. A
// value outside the table, including a negative one, which the cast makes huge, falls back to the
// first entry. For example, BannerLeft is 1 and picks AdAlign::Left.
template <class Table, class Enum>
auto Row(const Table& table, Enum e) {
  const auto i = static_cast<std::size_t>(e);
  return i < std::size(table) ? table[i] : table[0];
}

}  // namespace

AdSize Banner::SdkSize(BannerSize size) { return Row(kSizes, size); }

int Banner::AlignmentFlags(Vertical vertical, Horizontal horizontal) {
  return Row(kHorizontal, horizontal) | Row(kVertical, vertical);
}

void Banner::OnFirstFrame() {
  CallLater(2.0f, [this] { ShowBanner(); });
}

void Banner::Unsubscribe() {
  if (!bannerAdView) return;
  bannerAdView->failedToLoad.Unsubscribe(failedToken_);
  bannerAdView->loaded.Unsubscribe(loadedToken_);
  bannerAdView->opened.Unsubscribe(openedToken_);
  bannerAdView->failedToOpen.Unsubscribe(failedOpenToken_);
  bannerAdView->closed.Unsubscribe(closedToken_);
}

void Banner::ShowBanner() {
  AdsSdk* ads = scene().services().ads;
  if (!ads) return;
  // The old view goes first, because the subscriptions below overwrite the tokens needed to leave
  // it.
  if (bannerAdView) DestroyBanner();
  bannerAdView = ads->CreateBannerView(SdkSize(bannerSize), AlignmentFlags(VerticalAlignment, HorizontalAlignment));
  if (!PlacementID.empty()) bannerAdView->SetPlacement(PlacementID);
  AdBannerView& v = *bannerAdView;
  failedToken_ = v.failedToLoad.Subscribe([this](const AdError& e) {
    LogTagged(scene(), "BannerV2 ad failed to load with error code: " + e.text());
    OnBannerFailedToLoaded.Raise();
  });
  loadedToken_ = v.loaded.Subscribe([this] {
    LogTagged(scene(), "BannerV2 ad loaded");
    OnBannerLoaded.Raise();
  });
  openedToken_ = v.opened.Subscribe([this] {
    LogTagged(scene(), "BannerV2 ad opened");
    OnBannerOpen.Raise();
  });
  failedOpenToken_ = v.failedToOpen.Subscribe([this](const AdError& e) {
    LogTagged(scene(), "BannerV2 ad failed to load with error code: " + e.text());
    OnBannerFailToOpen.Raise();
  });
  closedToken_ = v.closed.Subscribe([this] {
    LogTagged(scene(), "BannerV2 ad closed");
    OnBannerClosed.Raise();
  });
  // Asked for only after all handlers are in place, so an early result is not missed.
  v.LoadAd();
}

void Banner::ShowBannerr() {
  if (bannerAdView) bannerAdView->Show();
}

void Banner::HideBanner() {
  if (bannerAdView) bannerAdView->Hide();
}

void Banner::DestroyBanner() {
  if (!bannerAdView) return;
  // Done before Destroy, so that nothing the view reports while going away reaches this object.
  Unsubscribe();
  bannerAdView->Destroy();
  bannerAdView.reset();
}

void Banner::OnRemoved() {
  if (!bannerOnAllScenes) {
    DestroyBanner();
    return;
  }
  // The banner stays on the screen, but its notifications must not reach
  // an object that is gone.
  Unsubscribe();
  // Drops only this object's reference; Destroy is not called, which is what leaves the banner up.
  bannerAdView.reset();
}

}  // namespace fc
