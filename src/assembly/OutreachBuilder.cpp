#include "assembly/OutreachBuilder.h"

#include "ads/AdBreakSchedule.h"
#include "ads/AdsManager.h"
#include "ads/Banner.h"
#include "ads/InterstitialAtBreaks.h"
#include "ads/RateMore.h"
#include "ads/ShareOnSocialMedia.h"
#include "engine/RewardedAdButton.h"
#include "engine/Scene.h"
#include "flow/MatchFlow.h"
#include "playfield/SixRunScript.h"
#include "screens/PauseScript.h"
#include "screens/UIManager.h"

namespace fc {

OutreachBehaviours BuildOutreach(Scene& scene, const OutreachObjects& o) {
  UIManager& s = *o.ui;

  // The SDK starts with the scene; the banner (standard size, bottom,
  // centred) comes two seconds later and stays on every screen.
  auto& ads = scene.CreateObject("Ads");
  ads.Attach<AdsManager>();
  ads.Attach<Banner>();

  // The breaks in play: between innings only, after the result, and at
  // most one every three minutes of play.
  auto& breakObject = scene.CreateObject("AdBreak");
  breakObject.SetShown(false);
  auto& interstitial = breakObject.Attach<InterstitialAtBreaks>();
  auto& schedule = ads.Attach<AdBreakSchedule>();
  schedule.breakObject = &breakObject;
  schedule.interstitial = &interstitial;

  // The rewarded six: the video pauses the game; its reward notification,
  // and nothing else, grants the six, once an innings; the player resumes.
  auto& reward = scene.CreateObject("RewardAdButton").Attach<RewardedAdButton>();
  reward.button = s.rewardAdButton;
  PauseScript* pause = o.pause;
  MatchFlow* match = o.match;
  SixRunScript* six = o.six;
  reward.onAdOpened.Subscribe([pause] { pause->Pause(); });
  reward.onUserEarnedReward.Subscribe([match] { match->TakeReward(); });
  if (six) {
    reward.onAdSkipped.Subscribe([six] { six->Skip(); });
    reward.onAdFailed.Subscribe([six](const AdError&) { six->Failed(); });
  }

  auto& rate = scene.CreateObject("RateMore").Attach<RateMore>();
  rate.links = o.links;
  auto& share = scene.CreateObject("Share").Attach<ShareOnSocialMedia>();
  return {&reward, &rate, &share};
}

}  // namespace fc
