/*
 * Checks the ranked tables of best innings, first directly on an in-memory store and then through
 * a scored innings. The direct tests enter rows and read them back as a list or from the raw keys;
 * the table's second constructor argument selects the ODI keys when true and the T20 keys when
 * false. The last test reaches a target through the score manager and follows the entry into the
 * store, the manager's arrays and the widgets.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/HighScoreTable.h"
#include "platform/files/MemoryPrefsStore.h"
#include "prefs/Keys.h"
#include "ScoreFixture.h"

namespace fc {
namespace {

using test::ScoreFixture;

// Unfilled ranks come back as rows with 0 runs, so the result has seven entries even for an empty
// table.
std::vector<int> Totals(const HighScoreTable& t) {
  std::vector<int> out;
  for (const HighScoreRow& r : t.ReadAll()) out.push_back(r.runs);
  return out;
}

// In the tie case, 150 passes over both older 150s and first beats the 120 at rank 5. The rows
// below move down one and the 90 drops out.
TEST(HighScoreTableTest, InningsTakesTheFirstRankItBeatsStrictly) {
  struct Case {
    const char* name;
    std::vector<int> before;
    int runs;
    int rank;  // 0: not entered
    std::vector<int> after;
  };
  const Case cases[] = {
      {"empty table", {}, 120, 1, {120, 0, 0, 0, 0, 0, 0}},
      {"ties keep the older higher", {200, 180, 150, 150, 120, 100, 90}, 150, 5, {200, 180, 150, 150, 150, 120, 100}},
      {"equal to a full table's last", {200, 180, 150, 150, 120, 100, 90}, 90, 0, {200, 180, 150, 150, 120, 100, 90}},
      {"nothing never enters", {}, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryPrefsStore store;
    HighScoreTable t(store, false);
    // The totals are listed from highest to lowest, so each entry lands below those before it and
    // the table matches the list.
    for (int runs : c.before) t.Enter({runs, "Old", 3, "Lost", "5 runs"});
    EXPECT_EQ(t.Enter({c.runs, "New", 4, "Won", "6 wkts"}), c.rank);
    EXPECT_EQ(Totals(t), c.after);
    if (c.rank) {
      const HighScoreRow row = t.ReadAll()[static_cast<std::size_t>(c.rank - 1)];
      EXPECT_EQ(row.team, "New");
      EXPECT_EQ(row.wickets, 4);
      EXPECT_EQ(row.result, "Won");
      EXPECT_EQ(row.margin, "6 wkts");
    }
    for (int r = 1; r <= HighScoreTable::kRanks; ++r) EXPECT_FALSE(store.HasKey(keys::OHs(r)));
  }
}

// 280 goes in between 300 and 250, so the second innings moves from rank 2 to 3 and must take its
// team, wickets, result and margin along.
TEST(HighScoreTableTest, RowsMoveDownWithAllTheirCells) {
  MemoryPrefsStore store;
  HighScoreTable t(store, true);
  t.Enter({300, "First", 2, "Won", "8 wkts"});
  t.Enter({250, "Second", 10, "Lost", "40 runs"});
  t.Enter({280, "Third", 5, "Won", "5 wkts"});
  EXPECT_EQ(store.GetString(keys::OTeamHs(3)), "Second");
  EXPECT_EQ(store.GetInt(keys::OWkHs(3)), 10);
  EXPECT_EQ(store.GetString(keys::OResHs(3)), "Lost");
  EXPECT_EQ(store.GetString(keys::OMarHs(3)), "40 runs");
  EXPECT_FALSE(store.HasKey(keys::THs(1))) << "the ODI table never touches the T20 one";
}

TEST(HighScoreTableTest, InningsEntersOnlyTheTableOfItsFormatAndIsShown) {
  struct Case {
    const char* format;
    bool t20, odi;
  };
  const Case cases[] = {{"T20", true, false}, {"ODI", false, true}, {"Select Format", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    ScoreFixture f;
    f.prefs.SetString(keys::TeamName, "Rovers");
    f.Innings(c.format, 100);
    // At 96 for 3, the four runs below reach the target of 100. Seven of the ten wickets are left,
    // hence the margin "7 wkts".
    f.Reach(96, 3, 80);
    f.sm().AddScore(4);
    // A missing key reads as 0, which covers the table that was not entered.
    EXPECT_EQ(f.prefs.GetInt(keys::THs(1)), c.t20 ? 100 : 0);
    EXPECT_EQ(f.prefs.GetInt(keys::OHs(1)), c.odi ? 100 : 0);
    if (c.t20) {
      // The arrays count from 0, while the keys and widget names count ranks from 1.
      EXPECT_EQ(f.sm().THS[0], 100);
      EXPECT_EQ(f.sm().TTeamHS[0], "Rovers");
      EXPECT_EQ(f.sm().TMarHS[0], "7 wkts");
      EXPECT_EQ(f.W("THS1").text, "100");
      EXPECT_EQ(f.W("TWkHS1").text, "3");
      EXPECT_EQ(f.W("TResHS1").text, "Won");
    }
    if (c.odi) {
      EXPECT_EQ(f.sm().OHS[0], 100);
      EXPECT_EQ(f.W("OTeamHS1").text, "Rovers");
    }
  }
}

}  // namespace
}  // namespace fc
