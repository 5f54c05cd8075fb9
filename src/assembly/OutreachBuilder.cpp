#include "assembly/OutreachBuilder.h"

#include <functional>
#include <string>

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

void BuildOutreach(Scene& scene, const OutreachObjects& o) {
  UIManager& s = *o.ui;
  auto click = [](Widget* w, const std::string& operation, std::function<void()> fn) {
    w->operation = operation;
    w->onClick = std::move(fn);
  };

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
  schedule.playSecondsBetweenBreaks = o.adGap;

  // The rewarded six: the video pauses the game; its reward notification,
  // and nothing else, grants the six, once an innings; the player resumes.
  Widget* button = s.rewardAdButton;
  auto& reward = scene.CreateObject("RewardAdButton").Attach<RewardedAdButton>();
  reward.button = button;
  PauseScript* pause = o.pause;
  MatchFlow* match = o.match;
  SixRunScript* six = o.six;
  reward.onAdOpened.Subscribe([pause] { pause->Pause(); });
  reward.onUserEarnedReward.Subscribe([match] { match->TakeReward(); });
  if (six) {
    reward.onAdSkipped.Subscribe([six] { six->Skip(); });
    reward.onAdFailed.Subscribe([six](const AdError&) { six->Failed(); });
  }
  RewardedAdButton* rewardPtr = &reward;
  click(s.rewardAdButton, "RewardedAdButton.ShowAd (reward: SixRunScript.SixRunReward)",
        [rewardPtr] { rewardPtr->ShowAd(); });

  auto& rate = scene.CreateObject("RateMore").Attach<RateMore>();
  rate.links = o.links;
  RateMore* r = &rate;
  click(s.rateButton, "RateMore.Rate", [r] { r->Rate(); });
  click(s.feedbackButton, "RateMore.Feedback", [r] { r->Feedback(); });
  click(s.otherGameButton, "RateMore.OpenQuorbit", [r] { r->OpenQuorbit(); });
  click(s.websiteButton, "RateMore.TandrelWebsite", [r] { r->TandrelWebsite(); });

  auto* share = &scene.CreateObject("Share").Attach<ShareOnSocialMedia>();
  click(s.shareButton, "ShareOnSocialMedia.ShareScore", [share] { share->ShareScore(); });
}

}  // namespace fc
