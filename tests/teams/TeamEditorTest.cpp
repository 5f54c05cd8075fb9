// The two team editor lists and the two-entry team list.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "prefs/Keys.h"
#include "teams/DropDownFormatSelect.h"
#include "teams/DropDownHandler.h"
#include "teams/DropDownTeamSelect.h"
#include "teams/GameFixture.h"
#include "teams/PresetTeams.h"

namespace fc::test {
namespace {

std::string Nth(const std::string& prefix, int n) { return prefix + std::to_string(n); }

/// Every slot holds its ready-made team; the menu lists and both editors
/// are on the scene and started.
class TeamEditor : public ::testing::Test {
 protected:
  TeamEditor()
      : format(f.AddList<DropDownFormatSelect>("formatSelectList")),
        teams(f.AddList<DropDownTeamSelect>("teamSelectList")),
        byName(f.AddList<DropDownTeamEdit>("teamEditList")),
        bySlot(f.AddList<DDEditTeamHandler>("teamSlotList", WidgetKind::DropDown)) {
    teams.dropdownFormatSelect = &format;
    for (int m = 1; m <= 8; ++m) WritePresetTeam(f.prefs, m);
    f.Frames(1);
  }
  static const PresetTeam& Preset(int slot) { return PresetTeams()[static_cast<std::size_t>(slot - 1)]; }

  GameFixture f;
  DropDownFormatSelect& format;
  DropDownTeamSelect& teams;
  DropDownTeamEdit& byName;
  DDEditTeamHandler& bySlot;
};

TEST_F(TeamEditor, ChoosingASlotFillsTheEditorAndWritesNothing) {
  const auto before = f.prefs.values();
  byName.list->SetValue(3);
  EXPECT_EQ(DropDownTeamEdit::teamNo(f.scene()), "3");
  EXPECT_EQ(DDEditTeamHandler::teamNo(f.scene()), "3");
  EXPECT_EQ(f.W("inputEditTeam").text, Preset(3).team);
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(f.W(Nth("inputBat", n)).text, Preset(3).bats[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(f.W(Nth("Bat", n) + "name").text, Preset(3).bats[static_cast<std::size_t>(n - 1)]);
  }
  EXPECT_EQ(byName.editTeam, Preset(3).team);
  EXPECT_EQ(f.prefs.values(), before);
}

TEST_F(TeamEditor, EachEditorBlanksItsOwnSlotAndLoadsTheCurrentOne) {
  byName.list->SetValue(2);
  teams.list->SetValue(5);
  byName.ResetTeamSelected();

  EXPECT_EQ(f.prefs.GetString(keys::Team(2)), "Team2");
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(f.prefs.GetString(keys::BatTeam(n, 2)), Nth("Bat", n));
  // Slot 5 is the playing team now ...
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(f.prefs.GetString(keys::BatNname(n)), Preset(5).bats[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(f.W(Nth("Bat", n) + "name").text, Preset(5).bats[static_cast<std::size_t>(n - 1)]);
  }
  for (const char* id : {"myTeam", "teamName", "theTeamName"}) EXPECT_EQ(f.W(id).text, Preset(5).team) << id;
  // ... while the editor still shows the blanked slot 2.
  for (const char* id : {"editTeam", "selectTeam"}) EXPECT_EQ(f.W(id).text, "Team2") << id;
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(f.W(Nth("inputBat", n)).text, Nth("Bat", n));
  EXPECT_EQ(f.prefs.GetString(keys::Team(5)), Preset(5).team);
}

TEST_F(TeamEditor, TheSlotListBlanksAndLoadsTheCurrentSlot) {
  byName.list->SetValue(2);
  bySlot.list->SetValue(6);
  EXPECT_EQ(DDEditTeamHandler::teamNo(f.scene()), "6");
  EXPECT_EQ(DropDownTeamEdit::teamNo(f.scene()), "2");
  EXPECT_EQ(DDEditTeamHandler::editTeam(f.scene()), Preset(6).team);
  bySlot.ResetTeamSelected();
  EXPECT_EQ(f.prefs.GetString(keys::Team(6)), "Team6");
  EXPECT_EQ(f.prefs.GetString(keys::BatTeam(11, 6)), "Bat11");
  EXPECT_EQ(f.prefs.GetString(keys::BatNname(11)), "Bat11");
  EXPECT_EQ(f.prefs.GetString(keys::Team(2)), Preset(2).team);
}

TEST_F(TeamEditor, BlankingBeforeAnyChoiceDoesNothing) {
  const auto before = f.prefs.values();
  byName.ResetTeamSelected();
  bySlot.ResetTeamSelected();
  EXPECT_EQ(f.prefs.values(), before);
}

TEST_F(TeamEditor, OpeningTheEditorShowsTheSlotChosenInTheMenu) {
  teams.list->SetValue(4);
  byName.UpdateTeam();
  EXPECT_EQ(f.W("teamNo").text, "4");
  EXPECT_EQ(f.W("editTeamDropDown").text, Preset(4).team);
  EXPECT_EQ(f.W("inputBat7").text, Preset(4).bats[6]);
  EXPECT_EQ(f.W("Bat7name").text, Preset(4).bats[6]);
  EXPECT_EQ(byName.list->options[4], Preset(4).team);
  EXPECT_EQ(byName.list->value(), 0);
  EXPECT_EQ(DropDownTeamEdit::teamNo(f.scene()), "4") << "Blank team acts on the slot on screen";
}

// Save took the placeholder's "Select Team" as the slot's new name. While
// the editor shows a placeholder, Save writes nothing, unless a name was
// put over it (typed, or a downloaded team); a list showing a slot again
// ends it.
TEST_F(TeamEditor, SaveWritesNothingWhileTheEditorShowsAPlaceholder) {
  struct Case {
    const char* name;
    std::function<void()> after;  // what the player does after the placeholder
    bool writes;
    std::string saved;  // slot 4's name after Save
  };
  const Case cases[] = {
      {"team list placeholder", [] {}, false, Preset(4).team},
      {"slot list placeholder", [this] { bySlot.list->SetValue(4), bySlot.list->SetValue(0); }, false, Preset(4).team},
      {"a name typed over it", [this] { f.W("inputEditTeam").text = "Typed"; }, true, "Typed"},
      {"a slot shown again", [this] { byName.list->SetValue(4); }, true, Preset(4).team},
      {"the slot shown again, renamed", [this] { byName.list->SetValue(4), f.W("inputEditTeam").text = "Select Team"; },
       true, "Select Team"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WritePresetTeam(f.prefs, 4);
    byName.list->SetValue(4);
    byName.list->SetValue(0);
    c.after();
    const auto flushes = f.prefs.flushCount;
    f.game().EditTeam();
    EXPECT_EQ(f.prefs.GetString(keys::Team(4)), c.saved);
    EXPECT_EQ(f.prefs.flushCount, flushes + (c.writes ? 1 : 0)) << "a save is flushed at once";
  }
}

// The slot list starts on its placeholder, which closes the team gate.
// It stays closed until a slot is chosen there or a team on the menu: a
// team chosen on the menu always reopens the way to a target and Play (the
// gate used to stay shut, locking every team and format of the menu).
TEST_F(TeamEditor, TheSlotListPlaceholderClosesTheFormatGateUntilATeamIsChosen) {
  EXPECT_EQ(DDEditTeamHandler::editTeam(f.scene()), "Select Team");
  format.list->SetValue(1);
  EXPECT_EQ(f.prefs.GetString(keys::CurrentFormat), "T20");
  EXPECT_FALSE(f.W("targetT20Panel").shown);
  EXPECT_FALSE(f.W("revisedTargetPanel").shown);

  teams.list->SetValue(1);
  EXPECT_TRUE(f.W("targetT20Panel").shown);
  EXPECT_TRUE(f.W("revisedTargetPanel").shown);
  EXPECT_EQ(f.match().targetScore, 125);

  bySlot.list->SetValue(2);
  bySlot.list->SetValue(0);
  format.list->SetValue(2);
  EXPECT_FALSE(f.W("targetODIPanel").shown);
  bySlot.list->SetValue(1);
  format.DropdownItemSelected(*format.list);
  EXPECT_TRUE(f.W("targetODIPanel").shown);
}

TEST(TwoTeamList, ShowsTheSlotNameWithItsOwnRosterKeys) {
  GameFixture f;
  f.prefs.SetString(keys::Team(1), "First");
  f.prefs.SetString(keys::Team(2), "Second");
  f.prefs.SetString(keys::TeamTBat(1, 4), "Own Four");
  for (int n = 1; n <= 11; ++n) f.W(Nth("Bat", n) + "name").text = "was";
  auto& pair = f.AddList<DropDownHandler>("teamPairList", WidgetKind::DropDown);
  f.Frames(1);
  EXPECT_EQ(pair.list->options, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(f.W("myTeam").text, "First");
  EXPECT_EQ(f.W("Bat4name").text, "Own Four");

  pair.list->SetValue(1);
  EXPECT_EQ(f.W("myTeam").text, "Second");
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(f.W(Nth("Bat", n) + "name").text, "") << n;
  EXPECT_EQ(pair.MyTeam, "Second");
}

}  // namespace
}  // namespace fc::test
