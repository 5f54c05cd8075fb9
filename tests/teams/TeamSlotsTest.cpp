// Moving team data between the slots, the inputs and the playing team.

#include <string>

#include <gtest/gtest.h>

#include "prefs/Keys.h"
#include "teams/GameFixture.h"
#include "teams/TeamManager.h"
#include "teams/TeamName.h"

namespace fc::test {
namespace {

std::string Nth(const std::string& prefix, int n) { return prefix + std::to_string(n); }

TEST(TeamSlots, SavingTheEditorWritesTheCurrentSlotAndLoadsIt) {
  GameFixture f;
  DDEditTeamHandler::teamNo(f.scene()) = "3";
  f.W("inputEditTeam").text = "Edited Side";
  for (int n = 1; n <= 11; ++n) f.W(Nth("inputBat", n)).text = Nth("New", n);
  f.game().EditTeam();

  EXPECT_EQ(f.prefs.GetString(keys::Team(3)), "Edited Side");
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(f.prefs.GetString(keys::BatTeam(n, 3)), Nth("New", n));
    EXPECT_EQ(f.prefs.GetString(keys::BatNname(n)), Nth("New", n));
    EXPECT_EQ(f.W(Nth("Bat", n) + "name").text, Nth("New", n));
  }
  EXPECT_EQ(f.match().rightBatName, "New1");
  EXPECT_EQ(f.match().leftBatName, "New2");
  EXPECT_EQ(f.W("myTeam").text, "Edited Side");
  EXPECT_FALSE(f.prefs.HasKey(keys::TeamName));  // the playing team's name waits for StoreTeam
}

TEST(TeamSlots, WithoutCurrentSlotTheBareKeysAreUsed) {
  GameFixture f;
  f.prefs.SetString("Team", "Bare Side");
  f.prefs.SetString(keys::BatTeam(1, ""), "Bare One");
  f.game().LoadTeam();
  EXPECT_EQ(f.W("myTeam").text, "Bare Side");
  EXPECT_EQ(f.prefs.GetString(keys::BatNname(1)), "Bare One");

  f.W("inputEditTeam").text = "Typed";
  f.game().EditTeam();
  EXPECT_EQ(f.prefs.GetString(keys::Team("")), "Typed");
  EXPECT_FALSE(f.prefs.HasKey(keys::Team(1)));
}

TEST(TeamSlots, LoadingAnEmptySlotEmptiesThePlayingTeam) {
  GameFixture f;
  for (int n = 1; n <= 11; ++n) f.prefs.SetString(keys::BatNname(n), "Old");
  DDEditTeamHandler::teamNo(f.scene()) = "6";
  f.game().LoadTeam();
  for (int n = 1; n <= 11; ++n) {
    EXPECT_TRUE(f.prefs.HasKey(keys::BatNname(n)));
    EXPECT_EQ(f.prefs.GetString(keys::BatNname(n)), "");
    EXPECT_EQ(f.W(Nth("Bat", n) + "name").text, "");
  }
}

TEST(TeamSlots, StoredTeamNameSurvivesALaterLoad) {
  GameFixture f;
  DDEditTeamHandler::teamNo(f.scene()) = "2";
  f.prefs.SetString(keys::Team(2), "Slot Two");
  f.W("theTeamName").text = "Changed Name";
  f.game().StoreTeam();
  f.game().LoadTeam();
  EXPECT_EQ(f.prefs.GetString(keys::TeamName), "Changed Name");
  EXPECT_EQ(f.game().theTeamName, "Changed Name");
}

TEST(TeamSlots, TeamNameKeepsTheShownNameOnly) {
  GameFixture f;
  auto& keeper = f.scene().CreateObject("TeamName").Attach<TeamName>();
  keeper.inputFieldTeam = &f.W("theTeamName");
  f.W("theTeamName").text = "Shown";
  const auto before = f.prefs.values();
  keeper.StoreTeam();
  EXPECT_EQ(keeper.theTeamName, "Shown");
  EXPECT_EQ(f.prefs.values(), before);
}

// A typed team name "1" to "8" used to make the team key a slot's name key
// ("Team3") and so rename that slot.
TEST(TeamSlots, MyTeamNeverRenamesASlot) {
  struct Case {
    const char* typed;
    bool teamKeyWritten;  ///< false: the key would be a slot's name key
  };
  const Case cases[] = {{"Rovers", true}, {"1", false}, {"3", false}, {"8", false},
                        {"0", true},      {"9", true},  {"03", true}};
  for (const Case& c : cases) {
    GameFixture f;
    for (int m = 1; m <= 8; ++m) f.prefs.SetString(keys::Team(m), Nth("Slot", m));
    auto& maker = f.scene().CreateObject("TeamManager").Attach<TeamManager>();
    for (int k = 1; k <= 3; ++k) {
      f.ui().Add(Nth("myBat", k), WidgetKind::InputField).text = Nth("Mine", k);
      maker.inputMyBat[static_cast<std::size_t>(k - 1)] = &f.W(Nth("myBat", k));
    }
    maker.inputMyTeam = &f.ui().Add("myTeamInput", WidgetKind::InputField);
    maker.inputMyTeam->text = c.typed;
    maker.CreateMyTeam();

    const std::string typed = c.typed;
    for (int m = 1; m <= 8; ++m) EXPECT_EQ(f.prefs.GetString(keys::Team(m)), Nth("Slot", m)) << typed;
    // Where the team key is written it holds the typed name; where it would
    // be a slot's name key, the slot check above shows it was left alone.
    if (c.teamKeyWritten) {
      EXPECT_EQ(f.prefs.GetString(keys::MyTeam(typed)), typed);
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.prefs.GetString(keys::MyBat(typed, k)), Nth("Mine", k)) << typed;
    EXPECT_EQ(maker.myTeam, typed);
    EXPECT_EQ(maker.myBat[2], "Mine3");
  }
}

}  // namespace
}  // namespace fc::test
