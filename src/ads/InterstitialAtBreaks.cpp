/*
 * Holds the game clock while an interstitial runs. Being shown subscribes to the SDK, stops the
 * clock and requests the ad. The wait ends by closing, by failure or at once when no ad is loaded,
 * and each of these restarts the clock and drops the subscriptions.
 */
#include "ads/InterstitialAtBreaks.h"

#include "ads/AdsLog.h"
#include "engine/AdsSdk.h"
#include "engine/Scene.h"

namespace fc {

void InterstitialAtBreaks::OnShown() {
  Subscribe();
  scene().clock().Stop();
  ShowInterstitial();
}

void InterstitialAtBreaks::OnRemoved() { Unsubscribe(); }

void InterstitialAtBreaks::Subscribe() {
  AdsSdk* ads = scene().services().ads;
  // Shown again while its ad still runs: one set of handlers, so the game
  // resumes and the lines are written once.
  if (!ads || subscribed_) return;
  subscribed_ = true;
  openedToken_ = ads->interstitialOpened.Subscribe([this] { Opened(); });
  closedToken_ = ads->interstitialClosed.Subscribe([this] { Closed(); });
  errorToken_ = ads->interstitialFailed.Subscribe([this](const AdError& e) { Failed(e); });
}

void InterstitialAtBreaks::Unsubscribe() {
  AdsSdk* ads = scene().services().ads;
  if (!ads || !subscribed_) return;
  subscribed_ = false;
  ads->interstitialOpened.Unsubscribe(openedToken_);
  ads->interstitialClosed.Unsubscribe(closedToken_);
  ads->interstitialFailed.Unsubscribe(errorToken_);
}

void InterstitialAtBreaks::ShowInterstitial() { ShowInterstitial(placementID); }

// Called on its own, this neither subscribes nor stops the clock; OnShown does both first.
void InterstitialAtBreaks::ShowInterstitial(const std::string& placement) {
  AdsSdk* ads = scene().services().ads;
  if (ads && ads->IsInterstitialLoaded()) {
    ads->ShowInterstitial(placement);  // "" is the form without a placement
    return;
  }
  scene().clock().Run();
  Unsubscribe();
  LogTagged(scene(), "Interstitial ad has not been cached.");
}

void InterstitialAtBreaks::Opened() {
  LogTagged(scene(), "Interstitial ad opened");
  OnInterstitialAdOpened.Raise();
}

void InterstitialAtBreaks::Closed() {
  Unsubscribe();
  // The clock must run before the signal is raised: AdBreakSchedule listens to it and stops the
  // clock again when the innings is over.
  scene().clock().Run();
  LogTagged(scene(), "Interstitial ad closed");
  OnInterstitialAdClosed.Raise();
}

void InterstitialAtBreaks::Failed(const AdError& error) {
  Unsubscribe();
  scene().clock().Run();
  LogTagged(scene(), "Interstitial ad error - " + error.text());
  OnInterstitialAdError.Raise();
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
Routine InterstitialAtBreaks::Invokee(std::function<void()> action, float delay) {
  co_await RealSeconds{delay};
  if (action) action();
}

}  // namespace fc
