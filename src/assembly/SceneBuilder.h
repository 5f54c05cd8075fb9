#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/LinkSettings.h"

namespace fc {

class Scene;
class UiModel;

/// The feeds' built-in addresses. They name a host under the reserved
/// ".invalid" domain, which never resolves: a game started without
/// --team-feed and --index-feed shows what its screens show without a
/// network, and sends nothing anywhere.
inline constexpr const char* kDefaultTeamFeed = "https://feeds.flipper-cricket.invalid/teams.json";
inline constexpr const char* kDefaultIndexFeed = "https://feeds.flipper-cricket.invalid/index.json";

struct SceneConfig {
  std::string dataDir;                           ///< the program's data folder (tables, help pages)
  std::string table = "default";                 ///< data/tables/<table>.json
  LinkSettings links;                            ///< where the outward links lead
  std::string teamFeedUrl = kDefaultTeamFeed;    ///< the team data feed (a setting)
  std::string indexFeedUrl = kDefaultIndexFeed;  ///< the team index feed (a setting)
  std::string tableFile;                         ///< a table file anywhere; wins over `table` when set
  double adGap = 180.0;                          ///< seconds of play at least between two full-screen ads
};

/// Builds the game's one scene: the table from its data file, the managers,
/// the screens with their widgets, and every control bound to its
/// operation. On a broken table file returns false with the file, the
/// place and what is wrong in `error`.
bool BuildScene(Scene& scene, const SceneConfig& config, std::string* error);

/// Every control of the screens with the operation it calls, in screen order.
std::vector<std::pair<std::string, std::string>> ListControls(const UiModel& ui);

}  // namespace fc
