// The record and team reset questions of the display facade: each question
// stops the game while it is open, and its answer closes it and resumes.
// The answers that reach into the match engine or the team slots are
// defined beside those (match/UIManagerBestTotals.cpp,
// teams/UIManagerTeamResets.cpp).

#include <string>

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

constexpr int kRanks = 7;
constexpr int kSlots = 8;
constexpr int kBats = 11;

}  // namespace

void UIManager::OpenQuestion(Widget* question) {
  scene().clock().Stop();
  question->shown = true;
}

void UIManager::CloseQuestion(Widget* question) {
  question->shown = false;
  scene().clock().Run();
}

// ----------------------------------------------------------- high-score tables

void UIManager::ResetT20HighScores() { OpenQuestion(resetT20HSPanel); }

void UIManager::DeleteTable(bool odi) {
  struct Column {
    keys::HsColumn key;
    const WidgetRows<WidgetKind::RichLabel, 7>& cells;
  };
  // Deleted column by column: team, runs, wickets, result, margin.
  const Column columns[] = {
      {keys::HsColumn::Team, odi ? OTeamHS : TTeamHS},     {keys::HsColumn::Runs, odi ? OHS : THS},
      {keys::HsColumn::Wickets, odi ? OWkHS : TWkHS},      {keys::HsColumn::Result, odi ? OResHS : TResHS},
      {keys::HsColumn::Margin, odi ? OMarHS : TMarHS},
  };
  PrefsStore& prefs = scene().prefs();
  for (const Column& c : columns) {
    for (int rank = 1; rank <= kRanks; ++rank) {
      prefs.DeleteKey(keys::HighScoreCell(odi, c.key, rank));
      c.cells[static_cast<std::size_t>(rank - 1)]->text = "";
    }
  }
}

void UIManager::onUserClickYesNoT20HS(int choice) {
  if (choice == 2)
    DeleteTable(true);
  else if (choice == 1)
    DeleteTable(false);
  // A deletion the player confirmed is saved at once.
  if (choice == 1 || choice == 2) scene().prefs().Flush();
  CloseQuestion(resetT20HSPanel);
}

// ----------------------------------------------------------------- best totals

void UIManager::ResetHighScore() { OpenQuestion(resetHighScorePanel); }

// ------------------------------------------------------------- career figures

void UIManager::ResetAchievements() { OpenQuestion(resetAchPanel); }

// ------------------------------------------------------------------- teams

void UIManager::PresetAllTeams() { OpenQuestion(presetTeamPanel); }

void UIManager::ResetTeams() { OpenQuestion(resetTeamPanel); }

void UIManager::DeleteTeamKeys() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 0; m <= kSlots; ++m) prefs.DeleteKey(keys::Team(m));
  for (int m = 0; m <= kSlots; ++m)
    for (int n = 1; n <= kBats; ++n) prefs.DeleteKey(keys::BatTeam(n, m));
  prefs.Flush();
}

}  // namespace fc
