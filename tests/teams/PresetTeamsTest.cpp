// The ready-made teams: their shape, and the writer both users share.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/MemoryPrefsStore.h"
#include "prefs/Keys.h"
#include "teams/PresetTeams.h"

namespace fc {
namespace {

// Eight sides of eleven make 88 names, but the seventh side (index 6) borrows all of its names
// from the first six. That leaves 7 x 11 = 77 different ones, so any other repeat lowers the count
// and fails the test.
TEST(PresetTeams, NamesHaveTheirLengthsAndRepeatNowhereButInTheAllStarSide) {
  const auto& teams = PresetTeams();
  std::set<std::string> allBats, firstSix, teamNames;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const PresetTeam& team = teams[t];
    EXPECT_GE(team.team.size(), 8u) << team.team;
    EXPECT_LE(team.team.size(), 17u) << team.team;
    teamNames.insert(team.team);
    std::set<std::string> own;
    for (const std::string& bat : team.bats) {
      EXPECT_FALSE(bat.empty()) << team.team;
      EXPECT_LE(bat.size(), 19u) << bat;
      EXPECT_TRUE(own.insert(bat).second) << bat << " twice in " << team.team;
      allBats.insert(bat);
      if (t < 6) firstSix.insert(bat);
    }
  }
  EXPECT_EQ(teamNames.size(), 8u);
  EXPECT_EQ(allBats.size(), 77u);
  for (const std::string& bat : teams[6].bats) EXPECT_TRUE(firstSix.count(bat)) << bat << " is not from teams 1 to 6";
}

// Slots 0 and 9 lie just outside the valid range 1 to 8 and must write nothing. A valid slot gives
// 12 keys, one team name and eleven bats. The store is new for each slot, so keys from an earlier
// one cannot hide a missing write.
TEST(PresetTeams, WriterFillsExactlyTheSlotItIsGiven) {
  for (int slot = 0; slot <= 9; ++slot) {
    MemoryPrefsStore store;
    WritePresetTeam(store, slot);
    if (slot < 1 || slot > 8) {
      EXPECT_TRUE(store.values().empty()) << slot;
      continue;
    }
    const PresetTeam& team = PresetTeams()[static_cast<std::size_t>(slot - 1)];
    EXPECT_EQ(store.values().size(), 12u) << slot;
    EXPECT_EQ(store.GetString(keys::Team(slot)), team.team);
    for (int n = 1; n <= 11; ++n)
      EXPECT_EQ(store.GetString(keys::BatTeam(n, slot)), team.bats[static_cast<std::size_t>(n - 1)]);
  }
}

}  // namespace
}  // namespace fc
