#pragma once

#include <string>

namespace fc {

/// How the house SDK fills requests (the `--ads` option).
enum class AdsMode {
  On,      ///< every request is filled after the load time
  NoFill,  ///< nothing ever loads: every failure path of the game shows
  Off,     ///< no ads at all: the initialisation fails and nothing is drawn
};

/// The house SDK's timings and what it promotes: the maker's other game.
struct HouseAdsSettings {
  AdsMode mode = AdsMode::On;
  double startSeconds = 0.25;        ///< the initialisation takes this long
  double loadSeconds = 1.5;          ///< a banner, interstitial or rewarded video loads in
  double interstitialSeconds = 5.0;  ///< an interstitial can be closed after
  double rewardedSeconds = 8.0;      ///< a rewarded video grants its reward after
  std::string game = "Quorbit";
  std::string maker = "Tandrel";
  std::string line = "Bend the orbit, catch the stars.";
  std::string link;  ///< the other game's store page, opened by the ad's button
};

}  // namespace fc
