// The menu's team selection list and format list.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "prefs/Keys.h"
#include "teams/DropDownFormatSelect.h"
#include "teams/DropDownTeamSelect.h"
#include "teams/GameFixture.h"
#include "teams/PresetTeams.h"

namespace fc::test {
namespace {

/// The menu: a format list and a team selection list wired to it, both at
/// entry 0. `Start()` runs the first frame (the lists' start sequences).
class TeamSelection : public ::testing::Test {
 protected:
  TeamSelection()
      : format(f.AddList<DropDownFormatSelect>("formatSelectList")),
        teams(f.AddList<DropDownTeamSelect>("teamSelectList")) {
    // Wired before the first frame, so the team list already has its format list when the start
    // sequences run; a slot choice then unlocks that list through this pointer.
    teams.dropdownFormatSelect = &format;
  }
  // Kept out of the constructor so that a test can first save slots in the preferences, which
  // decide what the start sequence fills in.
  void Start() { f.Frames(1); }

  // Declared ahead of the two references because members are initialised in declaration order and
  // both lists are created from it.
  GameFixture f;
  DropDownFormatSelect& format;
  DropDownTeamSelect& teams;
};

TEST_F(TeamSelection, FirstRunFillsEverySlotBeforeTheListIsBuilt) {
  Start();
  // Entry 0 is the placeholder, so slot m stands at list index m while its ready-made team is at
  // index m - 1: slot 5 is options[5] and PresetTeams()[4].
  std::vector<std::string> expected{"Select Team"};
  for (int m = 1; m <= 8; ++m) {
    const PresetTeam& preset = PresetTeams()[static_cast<std::size_t>(m - 1)];
    expected.push_back(preset.team);
    EXPECT_EQ(f.prefs.GetString(keys::Team(m)), preset.team);
    for (int n = 1; n <= 11; ++n)
      EXPECT_EQ(f.prefs.GetString(keys::BatTeam(n, m)), preset.bats[static_cast<std::size_t>(n - 1)]);
  }
  EXPECT_EQ(teams.list->options, expected);
  // No slot is current yet: the bare keys (missing) are shown, then the
  // button asks for a team.
  EXPECT_EQ(f.W("myTeam").text, "");
  EXPECT_EQ(f.W("inputBat1").text, "");
  EXPECT_EQ(f.W("teamName").text, "Select Team");
  EXPECT_FALSE(format.list->interactive);
  EXPECT_EQ(f.prefs.GetString(keys::CurrentFormat), "Select Format");
}

TEST_F(TeamSelection, ANamedSlotKeepsItsRosterEvenWithKeysMissing) {
  // The test for filling a slot is whether its name key exists, not whether it holds text. Slot 3
  // has an empty stored name and stays empty, slot 5 keeps its single player, and slot 4, with no
  // name key, gets its ready-made team.
  f.prefs.SetString(keys::Team(3), "");
  f.prefs.SetString(keys::Team(5), "Mine");
  f.prefs.SetString(keys::BatTeam(1, 5), "Only One");
  Start();
  EXPECT_EQ(f.prefs.GetString(keys::Team(3)), "");
  EXPECT_FALSE(f.prefs.HasKey(keys::BatTeam(1, 3)));
  EXPECT_EQ(f.prefs.GetString(keys::BatTeam(1, 5)), "Only One");
  EXPECT_FALSE(f.prefs.HasKey(keys::BatTeam(2, 5)));
  EXPECT_EQ(f.prefs.GetString(keys::Team(4)), PresetTeams()[3].team);
  EXPECT_EQ(teams.list->options[3], "");
  EXPECT_EQ(teams.list->options[5], "Mine");
}

TEST_F(TeamSelection, ChoosingASlotMakesItCurrentAndUnlocksTheFormats) {
  Start();
  // A marker on the roster display: choosing a slot in the menu changes the team name shown but
  // must leave the player names alone.
  f.W("Bat1name").text = "Before";
  teams.list->SetValue(5);
  EXPECT_EQ(DDEditTeamHandler::teamNo(f.scene()), "5");
  EXPECT_EQ(f.W("theTeamName").text, PresetTeams()[4].team);
  EXPECT_EQ(f.W("Bat1name").text, "Before");
  EXPECT_TRUE(f.W("createTeamButton").shown);
  EXPECT_TRUE(format.list->interactive);
  EXPECT_FALSE(f.W("targetT20Panel").shown);  // "Select Format" is saved: no target yet
  EXPECT_FALSE(f.W("targetODIPanel").shown);
}

TEST_F(TeamSelection, ChoosingASlotWithASavedFormatSetsItsTargetAtOnce) {
  Start();
  // Written after Start(), which leaves "Select Format" under this key. The format list itself
  // still stands at entry 0, so the 225 below can only come from the saved format.
  f.prefs.SetString(keys::CurrentFormat, "ODI");
  teams.list->SetValue(2);
  EXPECT_EQ(f.match().targetScore, 225);
  EXPECT_TRUE(f.W("targetODIPanel").shown);
  EXPECT_FALSE(f.W("targetT20Panel").shown);
  EXPECT_TRUE(f.W("revisedTargetPanel").shown);
  EXPECT_EQ(f.W("revisedTarget").text, "225");
}

TEST_F(TeamSelection, ThePlaceholderHidesTheSetUpButKeepsTheSlot) {
  Start();
  f.prefs.SetString(keys::CurrentFormat, "T20");
  teams.list->SetValue(5);
  teams.list->SetValue(0);
  for (const char* id : {"myTeam", "teamName", "theTeamName", "selectTeam", "editTeam", "inputEditTeam"})
    EXPECT_EQ(f.W(id).text, "Select Team") << id;
  for (const char* id : {"targetT20Panel", "targetODIPanel", "revisedTargetPanel", "createTeamButton"})
    EXPECT_FALSE(f.W(id).shown) << id;
  EXPECT_FALSE(format.list->interactive);
  // Returning to entry 0 resets what is shown, not what is chosen: the current slot and the saved
  // format both outlive it.
  EXPECT_EQ(DDEditTeamHandler::teamNo(f.scene()), "5");
  EXPECT_EQ(f.prefs.GetString(keys::CurrentFormat), "T20");
}

TEST_F(TeamSelection, ListValuesOutsideTheTableDoNothing) {
  Start();
  teams.list->SetValue(4);
  const auto before = f.prefs.values();
  const std::string shown = f.W("theTeamName").text;
  // 9 is the first value past the team entries 0 to 8, and 3 the first past the format choices 0
  // to 2; -1 tries the lower side of both lists.
  for (int v : {9, -1}) {
    teams.list->SetValue(v);
    format.list->SetValue(v == 9 ? 3 : -1);
  }
  EXPECT_EQ(f.prefs.values(), before);
  EXPECT_EQ(DDEditTeamHandler::teamNo(f.scene()), "4");
  EXPECT_EQ(f.W("theTeamName").text, shown);
}

TEST_F(TeamSelection, FormatChoiceSavesAlwaysAndShowsATargetOnlyThroughTheGate) {
  struct Case {
    // Only "Select Team" closes the gate; an empty name leaves it open, as the first row shows.
    const char* gate;  ///< DDEditTeamHandler::editTeam
    int choice;
    const char* saved;
    const char* panel;  ///< the target panel shown, or nullptr
  };
  const Case cases[] = {
      {"", 1, "T20", "targetT20Panel"},
      {"Select Team", 1, "T20", nullptr},
      {"Copper Foxes", 2, "ODI", "targetODIPanel"},
      {"Select Team", 2, "ODI", nullptr},
      {"", 0, "Select Format", nullptr},
  };
  Start();
  // The rows share one scene, so their order matters: the first row shows the T20 panel, and the
  // second must hide it again because its gate is closed.
  for (const Case& c : cases) {
    DDEditTeamHandler::editTeam(f.scene()) = c.gate;
    // A value no format sets, so a 77 left afterwards proves that the target was not touched.
    f.match().targetScore = 77;
    // The value is set silently and the handler called by hand, so it runs once in each row, even
    // where a row repeats the previous choice.
    format.list->SetValueWithoutNotify(c.choice);
    format.DropdownItemSelected(*format.list);
    const std::string label = std::string(c.gate) + " / " + std::to_string(c.choice);
    EXPECT_EQ(f.prefs.GetString(keys::CurrentFormat), c.saved) << label;
    EXPECT_EQ(f.match().targetScore, c.panel ? (c.choice == 1 ? 125 : 225) : 77) << label;
    // The null check comes first because comparing a std::string with a null pointer is undefined.
    for (const char* id : {"targetT20Panel", "targetODIPanel"})
      EXPECT_EQ(f.W(id).shown, c.panel && std::string(id) == c.panel) << label << " " << id;
    EXPECT_EQ(f.W("revisedTargetPanel").shown, c.panel != nullptr) << label;
  }
}

}  // namespace
}  // namespace fc::test
