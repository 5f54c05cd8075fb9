/*
 * Turns the advertising SDK's notifications into tagged log lines and passes show and hide
 * requests on to it. The SDK is looked up in the scene's services on each call, and the callers
 * check for there being none. The banner, interstitial and rewarded delegates share one reporting
 * function; what differs between them sits in constant tables. The delegates hold a bare pointer
 * to this object, so they are installed on the first frame and taken back on removal.
 */
#include "ads/AdsManager.h"

#include <initializer_list>

#include "ads/AdsLog.h"
#include "engine/AdsSdk.h"
#include "engine/Scene.h"

namespace fc {

namespace {

/// What a delegate writes for one event code after its first line; with
/// `withError` the error's text follows the line.
struct Reaction {
  AdEvent event;
  const char* line;
  bool withError;
};

/// One delegate: its first line's opening and its reactions by event.
struct DelegateRow {
  const char* opening;
  // An initializer_list does not own its elements. It works here because each row is a constant
  // brace-initialised in place, which keeps the backing array alive as long as the row.
  std::initializer_list<Reaction> reactions;
};

const DelegateRow kBanner{"BannerdDelegate:",
                          {{AdEvent::Error, "Banner ad error, ", true},
                           {AdEvent::Opened, "Banner ad has been shown.", false},
                           {AdEvent::Closed, "Banner ad has been closed.", false}}};
const DelegateRow kInterstitial{"InterstitialAdDelegate:",
                                {{AdEvent::Error, "Interstital ad error, ", true},
                                 {AdEvent::Opened, "Interstital ad has been shown.", false},
                                 {AdEvent::Closed, "Interstital ad has been closed.", false}}};
const DelegateRow kRewarded{"RewardVideoDelegate:",
                            {{AdEvent::Opened, "Reward video ad has shown successful.", false},
                             {AdEvent::Closed, "Reward video ad has been closed.", false},
                             {AdEvent::Reward, "Reward video ad reward, give rewards to the player.", false},
                             {AdEvent::Error, "Reward video ad error, ", true}}};

// Writes the event's name and the error's text first, then at most one reaction, the first entry
// that matches. An event without an entry, such as Reward in the banner's table, gets the first
// line alone.
void Report(Scene& scene, const DelegateRow& row, AdEvent event, const AdError& error) {
  LogTagged(scene, std::string(row.opening) + AdEventName(event) + "\n" + error.text());
  for (const Reaction& r : row.reactions)
    if (r.event == event) {
      // Both arms must be std::string, since one is a concatenation and the other a plain literal.
      LogTagged(scene, r.withError ? r.line + error.text() : std::string(r.line));
      return;
    }
}

}  // namespace

AdsSdk* AdsManager::sdk() { return scene().services().ads; }

void AdsManager::OnFirstFrame() {
  AdsSdk* ads = sdk();
  if (!ads) return;
  ads->SetInitializeDelegate([this](bool success, const AdError& error) { InitializeDelegate(success, error); });
  ads->SetBannerDelegate([this](AdEvent e, const AdError& error) { BannerDelegate(e, error); });
  ads->SetInterstitialDelegate([this](AdEvent e, const AdError& error) { InterstitialDelegate(e, error); });
  ads->SetRewardedDelegate([this](AdEvent e, const AdError& error) { RewardedDelegate(e, error); });
  // Comes last, so that an outcome reported during the call already finds its delegate.
  ads->Initialize();
}

void AdsManager::OnRemoved() {
  // The SDK outlives the scene's objects: it must not call a manager that went.
  if (AdsSdk* ads = sdk()) {
    ads->SetInitializeDelegate(nullptr);
    ads->SetBannerDelegate(nullptr);
    ads->SetInterstitialDelegate(nullptr);
    ads->SetRewardedDelegate(nullptr);
  }
}

void AdsManager::ShowBanner() {
  if (AdsSdk* ads = sdk()) ads->ShowBanner(AdAlign::Bottom | AdAlign::HorizontalCenter);
}

void AdsManager::HideBanner() {
  if (AdsSdk* ads = sdk()) ads->DismissBanner();
}

// Without an SDK this ends in the same log line as an ad that is not loaded, while the banner
// calls then do nothing silently.
void AdsManager::ShowInterstitial() {
  AdsSdk* ads = sdk();
  if (ads && ads->IsInterstitialLoaded())
    ads->ShowInterstitial();
  else
    LogTagged(scene(), "Interstitial ad has not been cached.");
}

void AdsManager::ShowRewarded() {
  AdsSdk* ads = sdk();
  if (ads && ads->IsRewardedLoaded())
    ads->ShowRewarded();
  else
    LogTagged(scene(), "Reward video ad has not been cached.");
}

void AdsManager::InitializeDelegate(bool success, const AdError& error) {
  LogTagged(scene(),
            std::string("InitializeDelegate, success:") + (success ? "True" : "False") + ", error: \n" + error.text());
}

void AdsManager::BannerDelegate(AdEvent event, const AdError& error) { Report(scene(), kBanner, event, error); }
void AdsManager::InterstitialDelegate(AdEvent event, const AdError& error) {
  Report(scene(), kInterstitial, event, error);
}
void AdsManager::RewardedDelegate(AdEvent event, const AdError& error) { Report(scene(), kRewarded, event, error); }

}  // namespace fc
