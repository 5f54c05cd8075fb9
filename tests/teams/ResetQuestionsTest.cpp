/*
 * Checks the questions that delete records or refill the team slots, from the opened panel to the
 * stored keys, the labels and the clock. UIManager opens a question, which shows its panel and
 * stops the clock; the test then passes the player's choice straight to Records or
 * TeamEditorScreen and looks at what changed. The fixtures share one recording store, so the order
 * of deletions and the flush after them can be checked as well as the result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/Records.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "support/ScreensFixture.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/PresetTeams.h"
#include "teams/TeamEditorScreen.h"

namespace fc {
namespace {

/// An in-memory store that also notes every deletion and flush, in order.
class RecordingStore : public MemoryPrefsStore {
 public:
  // Only a key that exists is noted, so the event counts are counts of real removals. The check
  // has to come before the base call, after which the key is gone.
  void DeleteKey(const std::string& key) override {
    if (HasKey(key)) events.push_back("delete " + key);
    MemoryPrefsStore::DeleteKey(key);
  }
  bool Flush() override {
    events.push_back("flush");
    return MemoryPrefsStore::Flush();
  }
  std::vector<std::string> events;
};

class ResetsTest : public ::testing::Test {
 protected:
  ResetsTest() {
    // Swapped in before Records and TeamEditorScreen are attached, so both start on the recording
    // store rather than on the fixture's own.
    f.scene().services().prefs = &store;
    records_ = &f.scene().CreateObject("Records").Attach<Records>();
    editor_ = &f.scene().CreateObject("TeamEditorScreen").Attach<TeamEditorScreen>();
    f.scene().Settle();
  }
  // The facade asks; the records and the team editor answer.
  UIManager& ui() { return f.ui_manager(); }
  Records& records() { return *records_; }
  TeamEditorScreen& editor() { return *editor_; }
  float scale() { return f.scene().clock().scale; }

  // Every cell of both tables, both best totals, and the labels, all filled.
  void FillRecords() {
    // Two tables of five columns and seven ranks: 70 cells. The "x" in cells and labels lets a
    // test tell an emptied or zeroed one from one left alone.
    for (bool odi : {false, true})
      for (auto c : {keys::HsColumn::Runs, keys::HsColumn::Team, keys::HsColumn::Wickets, keys::HsColumn::Result,
                     keys::HsColumn::Margin})
        for (int r = 1; r <= 7; ++r) store.SetString(keys::HighScoreCell(odi, c, r), "x");
    store.SetInt(keys::HighScoreText, 180);
    store.SetInt(keys::HighScoreTextODI, 320);
    for (const auto& w : UIManager::WidgetTable()) f.W(w.id).text = "x";
  }

  test::ScreensFixture f;
  RecordingStore store;

 private:
  Records* records_ = nullptr;
  TeamEditorScreen* editor_ = nullptr;
};

// Choice 1 deletes the T20 table and 2 the ODI table; 0 and 3 stand for every other answer, which
// must delete nothing yet still close the panel and restart the clock.
TEST_F(ResetsTest, DeletingAHighScoreTable) {
  struct Case {
    int choice;
    bool t20Gone, odiGone;
  };
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}, Case{3, false, false}}) {
    SCOPED_TRACE(c.choice);
    FillRecords();
    store.events.clear();
    ui().ResetT20HighScores();
    EXPECT_TRUE(f.W("resetT20HSPanel").shown);
    EXPECT_EQ(scale(), 0.0f);

    records().onUserClickYesNoT20HS(c.choice);
    EXPECT_FALSE(f.W("resetT20HSPanel").shown);
    EXPECT_EQ(scale(), 1.0f);
    // Samples the first and last rank in different columns; the exact number of events below
    // covers the cells in between.
    EXPECT_EQ(store.HasKey("THs_1"), !c.t20Gone);
    EXPECT_EQ(store.HasKey("TMarHs_7"), !c.t20Gone);
    EXPECT_EQ(store.HasKey("OTeamHs_1"), !c.odiGone);
    EXPECT_EQ(store.HasKey("OResHs_7"), !c.odiGone);
    EXPECT_EQ(f.W("TWkHS4").text, c.t20Gone ? "" : "x") << "emptied, not zeroed";
    EXPECT_EQ(f.W("OHS7").text, c.odiGone ? "" : "x");
    EXPECT_TRUE(store.HasKey(keys::HighScoreText) && store.HasKey(keys::HighScoreTextODI));
    if (c.t20Gone || c.odiGone) {
      const std::string p = c.odiGone ? "O" : "T";
      // 5 columns x 7 ranks give 35 deletions, plus one flush. Rank r of column k (from 0) is
      // event 7k + r - 1, so the margin column's rank 7 is 7 x 4 + 6 = 34.
      ASSERT_EQ(store.events.size(), 36u);
      // Column by column (team, runs, wickets, result, margin), ranks 1 to
      // 7; then saved at once, so a kill cannot bring the table back.
      EXPECT_EQ(store.events[0], "delete " + p + "TeamHs_1");
      EXPECT_EQ(store.events[7], "delete " + p + "Hs_1");
      EXPECT_EQ(store.events[34], "delete " + p + "MarHs_7");
      EXPECT_EQ(store.events[35], "flush");
    } else {
      EXPECT_TRUE(store.events.empty());
    }
  }
}

TEST_F(ResetsTest, DeletingABestTotalAlsoResetsTheWorkingCopy) {
  // The base fixture has no ScoreManager. It is added here because the total lives in two places,
  // the store and this object's fields, and a value left in the fields would outlive the deletion.
  auto& sm = f.scene().CreateObject("ScoreManager").Attach<ScoreManager>();
  f.scene().Settle();
  struct Case {
    int choice;
    bool t20Gone, odiGone;
  };
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.choice);
    FillRecords();
    store.flushCount = 0;
    sm.highScore = 180;
    sm.highScoreODI = 320;
    ui().ResetHighScore();
    EXPECT_TRUE(f.W("resetHighScorePanel").shown);
    EXPECT_EQ(scale(), 0.0f);

    records().onUserClickYesNo(c.choice);
    EXPECT_FALSE(f.W("resetHighScorePanel").shown);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(store.HasKey(keys::HighScoreText), !c.t20Gone);
    EXPECT_EQ(store.HasKey(keys::HighScoreTextODI), !c.odiGone);
    // A deleted total reads "0", unlike the cells of a deleted table, which become empty.
    EXPECT_EQ(f.W("runHSText").text, c.t20Gone ? "0" : "x");
    EXPECT_EQ(f.W("runHSODI").text, c.odiGone ? "0" : "x");
    EXPECT_EQ(sm.highScore, c.t20Gone ? 0 : 180);
    EXPECT_EQ(sm.highScoreODI, c.odiGone ? 0 : 320);
    EXPECT_TRUE(store.HasKey("THs_1") && store.HasKey("OHs_1")) << "the tables stay";
    EXPECT_EQ(store.flushCount, c.t20Gone || c.odiGone ? 1 : 0) << "a deletion is saved at once";
  }
}

// Without a ScoreManager there is no working copy to reset, and the key and the label must still
// be dealt with. The answer is also given without opening the question first.
TEST_F(ResetsTest, DeletingABestTotalWithoutAScoreManagerStillDeletesTheKey) {
  FillRecords();
  records().onUserClickYesNo(1);
  EXPECT_FALSE(store.HasKey(keys::HighScoreText));
  EXPECT_EQ(f.W("runHSText").text, "0");
}

TEST_F(ResetsTest, TheQuestionsStopTheGameAndShowTheirPanel) {
  struct Case {
    const char* panel;
    void (UIManager::*open)();
  };
  for (const Case& c :
       {Case{"resetAchPanel", &UIManager::ResetAchievements}, Case{"presetTeamPanel", &UIManager::PresetAllTeams},
        Case{"resetTeamPanel", &UIManager::ResetTeams}}) {
    SCOPED_TRACE(c.panel);
    // Each question leaves the clock stopped, so both the clock and the panel are put back before
    // the next one; otherwise its checks could pass on what the last case left.
    f.scene().clock().scale = 1.0f;
    f.W(c.panel).shown = false;
    (ui().*c.open)();
    EXPECT_TRUE(f.W(c.panel).shown);
    EXPECT_EQ(scale(), 0.0f);
  }
}

class PresetTest : public ResetsTest {
 protected:
  PresetTest() {
    f.scene().CreateObject("GameManager").Attach<GameManager>();
    f.scene().Settle();
    // Each slot starts with a name of its own, so a slot that was skipped shows up as "Mine" and
    // its number.
    for (int m = 1; m <= 8; ++m) store.SetString(keys::Team(m), "Mine" + std::to_string(m));
  }
  // Checks the name and the first and last bat of each slot; slot m takes the ready-made team at
  // index m - 1.
  void ExpectSlotsHoldPresets() {
    for (int m = 1; m <= 8; ++m) {
      const auto& row = PresetTeams()[static_cast<std::size_t>(m - 1)];
      EXPECT_EQ(store.GetString(keys::Team(m)), row.team);
      EXPECT_EQ(store.GetString(keys::BatTeam(1, m)), row.bats[0]);
      EXPECT_EQ(store.GetString(keys::BatTeam(11, m)), row.bats[10]);
    }
  }
};

// With a current slot, loading reaches three places: all eight slots, the playing team's bat keys
// and the widgets. Slot 3 is the ready-made team at index 2, and its names must appear in the last
// two.
TEST_F(PresetTest, LoadingPresetsWithSlotThreeCurrent) {
  DDEditTeamHandler::teamNo(f.scene()) = "3";
  ui().PresetAllTeams();
  editor().onUserClickYesNoPresetAllTeams(1);
  ExpectSlotsHoldPresets();
  const auto& three = PresetTeams()[2];
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(store.GetString(keys::BatNname(n)), three.bats[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(f.W("inputBat" + std::to_string(n)).text, three.bats[static_cast<std::size_t>(n - 1)]);
  }
  for (const char* id :
       {"myTeam", "teamName", "theTeamName", "selectTeam", "inputEditTeam", "editTeam", "editTeamDropDown"})
    EXPECT_EQ(f.W(id).text, three.team) << id;
  EXPECT_FALSE(f.W("presetTeamPanel").shown);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(store.flushCount, 1) << "the confirmed fill is saved at once";
}

// teamNo is not set here. The slots are filled all the same, but the "before" put into every
// widget must survive in the editor's fields.
TEST_F(PresetTest, LoadingPresetsWithNoCurrentSlotLeavesTheEditorAlone) {
  for (const auto& w : UIManager::WidgetTable()) f.W(w.id).text = "before";
  editor().onUserClickYesNoPresetAllTeams(1);
  ExpectSlotsHoldPresets();
  EXPECT_EQ(f.W("inputBat1").text, "before");
  EXPECT_EQ(f.W("inputEditTeam").text, "before");
  EXPECT_EQ(f.W("editTeamDropDown").text, "before");
  EXPECT_EQ(f.W("selectTeam").text, "before");
}

// Choice 2 writes plain numbered names instead of the ready-made teams: "Team" with the slot's
// number, and "Bat" with the bat's number, the same eleven in each slot.
TEST_F(PresetTest, DefaultNamesWithSlotFiveCurrent) {
  DDEditTeamHandler::teamNo(f.scene()) = "5";
  ui().PresetAllTeams();
  editor().onUserClickYesNoPresetAllTeams(2);
  for (int m = 1; m <= 8; ++m) {
    EXPECT_EQ(store.GetString(keys::Team(m)), "Team" + std::to_string(m));
    EXPECT_EQ(store.GetString(keys::BatTeam(11, m)), "Bat11");
  }
  EXPECT_EQ(store.GetString(keys::BatNname(4)), "Bat4") << "slot 5 was loaded as the playing team";
  // The team widgets show the current slot's default name (they showed
  // "Team1", and a Save then wrote "Team1" into slot 5).
  for (const char* id : {"myTeam", "teamName", "theTeamName", "selectTeam", "inputEditTeam", "editTeam"})
    EXPECT_EQ(f.W(id).text, "Team5") << id;
  EXPECT_EQ(f.W("inputBat7").text, "Bat7");
  EXPECT_EQ(f.W("Bat11name").text, "Bat11");
  EXPECT_FALSE(f.W("presetTeamPanel").shown);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(store.flushCount, 1) << "the confirmed fill is saved at once";
}

// Unlike choice 1, the default names do reach the editor when no slot is current, and slot 1
// stands in for it.
TEST_F(PresetTest, DefaultNamesWithNoCurrentSlotShowSlotOnesName) {
  editor().onUserClickYesNoPresetAllTeams(2);
  EXPECT_EQ(f.W("inputEditTeam").text, "Team1");
}

TEST_F(PresetTest, AnyOtherChoiceOnlyClosesThePanel) {
  DDEditTeamHandler::teamNo(f.scene()) = "2";
  // The whole store is compared, so a stray write to any key fails the test, not just one to a
  // team slot.
  const auto before = store.values();
  ui().PresetAllTeams();
  editor().onUserClickYesNoPresetAllTeams(0);
  EXPECT_EQ(store.values(), before);
  EXPECT_FALSE(f.W("presetTeamPanel").shown);
  EXPECT_EQ(scale(), 1.0f);
}

// Slots 0 to 8 are covered, one more than the eight the presets fill: 9 team keys and 11 x 9 = 99
// bat keys make the 108 deletions. Team keys go first, then bat by bat through the slots, so bat
// 11 of slot 8 is event 9 + 10 x 9 + 8 = 107.
TEST_F(ResetsTest, DeleteTeamKeysRemovesTheSlotKeysOnlyAndFlushes) {
  for (int m = 0; m <= 8; ++m) {
    store.SetString(keys::Team(m), "t");
    for (int n = 1; n <= 11; ++n) store.SetString(keys::BatTeam(n, m), "b");
  }
  // These names resemble slot keys but lack the slot number at the end, so a deletion by prefix
  // would wrongly take them.
  const char* kept[] = {"Team", "Bat1Team", "Bat11Team", "TeamName", "Bat1name", "Bat11name", "CurrentFormat"};
  for (const char* k : kept) store.SetString(k, "keep");
  // Opens the question first, so that the panel still showing and the clock still at 0 afterwards
  // prove that DeleteTeamKeys touches neither.
  ui().ResetTeams();

  editor().DeleteTeamKeys();
  ASSERT_EQ(store.events.size(), 109u) << "108 deletions and one flush";
  EXPECT_EQ(store.events[0], "delete Team0");
  EXPECT_EQ(store.events[8], "delete Team8");
  EXPECT_EQ(store.events[9], "delete Bat1Team0");
  EXPECT_EQ(store.events[107], "delete Bat11Team8");
  EXPECT_EQ(store.events[108], "flush");
  for (const char* k : kept) EXPECT_EQ(store.GetString(k), "keep") << k;
  EXPECT_TRUE(f.W("resetTeamPanel").shown) << "the panel is closed by the scene";
  EXPECT_EQ(scale(), 0.0f);
}

}  // namespace
}  // namespace fc
