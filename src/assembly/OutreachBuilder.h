#pragma once

#include "ads/LinkSettings.h"

namespace fc {

class Scene;
class PauseScript;
class UIManager;
class ScoreManager;
class SixRunScript;
class MatchFlow;
class RewardedAdButton;
class RateMore;
class ShareOnSocialMedia;

/// What the ads, links and share objects are connected to.
struct OutreachObjects {
  UIManager* ui = nullptr;  ///< the screens: the ad, link and share buttons
  PauseScript* pause = nullptr;
  MatchFlow* match = nullptr;   ///< grants the rewarded six
  SixRunScript* six = nullptr;  ///< may be null (a table without a six): skip and failure say nothing
  LinkSettings links;
};

/// The behaviours the ad, link and share buttons call (the control table
/// binds them).
struct OutreachBehaviours {
  RewardedAdButton* reward = nullptr;   ///< `rewardAdButton`
  RateMore* rate = nullptr;             ///< `rateButton`, `otherGameButton`, `websiteButton`, `feedbackButton`
  ShareOnSocialMedia* share = nullptr;  ///< `shareButton`
};

/// Adds the ad placements (the SDK's start and its delegates, the banner,
/// the interstitial at the breaks in play, the rewarded six), the links and
/// the share to the scene.
OutreachBehaviours BuildOutreach(Scene& scene, const OutreachObjects& objects);

}  // namespace fc
