/*
 * Plays one rewarded video at a time and passes on its outcome. ShowAd listens to the shared ad
 * service's signals just for the video it starts, and the closed and failed handlers stop
 * listening through Finish. With nothing loaded, onAdFailed is raised and nothing is subscribed.
 */
#include "engine/RewardedAdButton.h"

#include "engine/AdsSdk.h"
#include "engine/Scene.h"

namespace fc {

void RewardedAdButton::OnFirstFrame() {
  AdsSdk* ads = scene().services().ads;
  if (button && ads && !ads->enabled()) button->shown = false;
}

void RewardedAdButton::OnRemoved() { Unsubscribe(); }

void RewardedAdButton::ShowAd() {
  if (playing_) return;
  AdsSdk* ads = scene().services().ads;
  if (!ads || !ads->IsRewardedLoaded()) {
    onAdFailed.Raise(AdError{aderror::NotLoaded, "no rewarded video loaded"});
    return;
  }
  playing_ = true;
  earned_ = false;
  // Subscribed before the video is asked for, so a signal raised inside ShowRewarded is heard too.
  Subscribe();
  ads->ShowRewarded(placement);
}

void RewardedAdButton::Subscribe() {
  AdsSdk& ads = *scene().services().ads;
  openedToken_ = ads.rewardedOpened.Subscribe([this] { onAdOpened.Raise(); });
  earnedToken_ = ads.rewardEarned.Subscribe([this] {
    earned_ = true;
    onUserEarnedReward.Raise();
  });
  closedToken_ = ads.rewardedClosed.Subscribe([this] {
    Finish();
    if (!earned_) onAdSkipped.Raise();
    onAdClosed.Raise();
  });
  failedToken_ = ads.rewardedFailed.Subscribe([this](const AdError& e) {
    Finish();
    onAdFailed.Raise(e);
  });
}

void RewardedAdButton::Unsubscribe() {
  AdsSdk* ads = scene().services().ads;
  if (!ads || !playing_) return;
  ads->rewardedOpened.Unsubscribe(openedToken_);
  ads->rewardEarned.Unsubscribe(earnedToken_);
  ads->rewardedClosed.Unsubscribe(closedToken_);
  ads->rewardedFailed.Unsubscribe(failedToken_);
}

void RewardedAdButton::Finish() {
  // Unsubscribe does nothing once playing_ is false, so the flag is cleared after it.
  Unsubscribe();
  playing_ = false;
}

}  // namespace fc
