#pragma once

#include <string>
#include <vector>

namespace fc {

class PrefsStore;
class Scene;
class UIManager;

/// Small pieces the team lists and editors share.
namespace teamscreens {

/// The placeholder entry and caption of the team lists.
inline constexpr const char* kSelectTeam = "Select Team";

/// 1 to 8 for the slot number texts "1" to "8"; 0 for anything else.
int SlotNumber(const std::string& slot);

/// A blank slot's names: "Team" + slot, and "Bat" + n for batsman n.
std::string DefaultTeamName(const std::string& slot);
std::string DefaultBatName(int n);

/// "Select Team", then the names of slots 1 to 8 as stored now.
std::vector<std::string> SlotListEntries(const PrefsStore& prefs);

/// Shows one team name on the five team-name widgets, in this order: my
/// team, team name, team-name button, selection caption, editor name.
void ShowTeamName(UIManager& ui, const std::string& name);

/// Shows the current slot everywhere the team lists show it: the slot
/// number, the team name (the five widgets and the editor list caption),
/// the batting-card labels (the playing team's while no slot is chosen)
/// and the editor inputs. Returns the team name.
std::string ShowCurrentSlot(Scene& scene);

}  // namespace teamscreens
}  // namespace fc
