#pragma once

#include <string>
#include <vector>

namespace fc {

class UiModel;

/// Ids of the screens (top-level panels) that this game adds around the
/// display facade's own widgets.
namespace screen {
inline constexpr const char* Menu = "gameOverDisplay";  // the menu: the facade shows it when a match is left
inline constexpr const char* Match = "matchScreen";         // the strip over the top of the table
inline constexpr const char* MatchBottom = "matchBottom";  // batsmen and controls below the bats
inline constexpr const char* GameOver = "gameOverPanel";
inline constexpr const char* Scorecard = "sbPanel";
inline constexpr const char* Records = "recordsScreen";
inline constexpr const char* Career = "achPanel";
inline constexpr const char* Teams = "teamsScreen";
inline constexpr const char* TeamIndex = "teamIndexScreen";
inline constexpr const char* Help = "helpScreen";
inline constexpr const char* Settings = "settingsScreen";
inline constexpr const char* Quit = "exitPanel";
}  // namespace screen

/// Creates every screen, panel and widget of the game with its layout
/// hints and static captions. `helpPages` are the sixteen help texts.
/// Controls are created unbound; `ControlBindings` binds them.
void BuildScreens(UiModel& ui, const std::vector<std::string>& helpPages);

/// Every screen a navigation button can open (all but the menu and match).
const std::vector<std::string>& SubScreens();

}  // namespace fc
