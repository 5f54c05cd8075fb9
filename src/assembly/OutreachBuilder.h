#pragma once

#include "ads/LinkSettings.h"

namespace fc {

class Scene;
class PauseScript;
class UIManager;
class ScoreManager;
class SixRunScript;
class MatchFlow;

/// What the ads, links and share objects are connected to.
struct OutreachObjects {
  UIManager* ui = nullptr;  ///< the screens: the ad, link and share buttons
  PauseScript* pause = nullptr;
  MatchFlow* match = nullptr;   ///< grants the rewarded six
  SixRunScript* six = nullptr;  ///< may be null (a table without a six): skip and failure say nothing
  LinkSettings links;
  double adGap = 180.0;  ///< seconds of play at least between two interstitials
};

/// Adds the ad placements (the SDK's start and its delegates, the banner,
/// the interstitial at the breaks in play, the rewarded six), the links and
/// the share to the scene, and binds their controls: `rewardAdButton`,
/// `rateButton`, `otherGameButton`, `websiteButton`, `feedbackButton`,
/// `shareButton`.
void BuildOutreach(Scene& scene, const OutreachObjects& objects);

}  // namespace fc
