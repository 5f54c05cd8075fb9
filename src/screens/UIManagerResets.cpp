// The record and team reset questions of the display facade: each question
// stops the game while it is open, and its answer closes it and resumes.

#include <string>

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/PresetTeams.h"
#include "teams/TeamScreens.h"

namespace fc {

namespace {

constexpr int kRanks = 7;
constexpr int kSlots = 8;
constexpr int kBats = 11;

void StopAndShow(Scene& scene, Widget* question) {
  scene.clock().scale = 0.0f;
  question->shown = true;
}

void HideAndResume(Scene& scene, Widget* question) {
  question->shown = false;
  scene.clock().scale = 1.0f;
}

}  // namespace

// ----------------------------------------------------------- high-score tables

void UIManager::ResetT20HighScores() { StopAndShow(scene(), resetT20HSPanel); }

void UIManager::DeleteTable(bool odi) {
  struct Column {
    keys::HsColumn key;
    std::array<Widget*, 7>& cells;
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
  HideAndResume(scene(), resetT20HSPanel);
}

// ----------------------------------------------------------------- best totals

void UIManager::ResetHighScore() { StopAndShow(scene(), resetHighScorePanel); }

void UIManager::onUserClickYesNo(int choice) {
  // The working copy in ScoreManager follows the deleted key: otherwise the
  // next innings could not set a new best below the deleted one.
  ScoreManager* score = ScoreManager::instance;
  if (choice == 2) {
    scene().prefs().DeleteKey(keys::HighScoreTextODI);
    runHSODI->text = "0";
    if (score) score->highScoreODI = 0;
  } else if (choice == 1) {
    scene().prefs().DeleteKey(keys::HighScoreText);
    runHSText->text = "0";
    if (score) score->highScore = 0;
  }
  HideAndResume(scene(), resetHighScorePanel);
}

// ------------------------------------------------------------- career figures

void UIManager::ResetAchievements() { StopAndShow(scene(), resetAchPanel); }

// ------------------------------------------------------------------- teams

void UIManager::PresetAllTeams() { StopAndShow(scene(), presetTeamPanel); }

void UIManager::ResetTeams() { StopAndShow(scene(), resetTeamPanel); }

void UIManager::LoadPresetTeams() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 1; m <= kSlots; ++m) WritePresetTeam(prefs, m);
  if (GameManager::instance) GameManager::instance->LoadTeam();

  const int s = teamscreens::SlotNumber(DDEditTeamHandler::teamNo);
  if (s == 0) return;
  const PresetTeam& current = PresetTeams()[static_cast<std::size_t>(s - 1)];
  for (int n = 1; n <= kBats; ++n) EditBat(n, current.bats[static_cast<std::size_t>(n - 1)]);
  EditTeam(current.team);
  const std::string name = prefs.GetString(keys::Team(s));
  teamscreens::ShowTeamName(*this, name);
  UpdateEditTeamDropDown(name);
}

void UIManager::SetDefaultTeams() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 1; m <= kSlots; ++m) {
    const std::string slot = keys::Num(m);
    prefs.SetString(keys::Team(slot), teamscreens::DefaultTeamName(slot));
    for (int n = 1; n <= kBats; ++n) prefs.SetString(keys::BatTeam(n, slot), teamscreens::DefaultBatName(n));
  }
  if (GameManager::instance) GameManager::instance->LoadTeam();

  // The widgets show slot 1's default names whatever slot is current.
  teamscreens::ShowTeamName(*this, teamscreens::DefaultTeamName("1"));
  for (int n = 1; n <= kBats; ++n) EditBat(n, teamscreens::DefaultBatName(n));
  for (int n = 1; n <= kBats; ++n) UpdateBatname(n, teamscreens::DefaultBatName(n));
}

void UIManager::onUserClickYesNoPresetAllTeams(int choice) {
  if (choice == 1)
    LoadPresetTeams();
  else if (choice == 2)
    SetDefaultTeams();
  HideAndResume(scene(), presetTeamPanel);
}

void UIManager::DeleteTeamKeys() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 0; m <= kSlots; ++m) prefs.DeleteKey(keys::Team(m));
  for (int m = 0; m <= kSlots; ++m)
    for (int n = 1; n <= kBats; ++n) prefs.DeleteKey(keys::BatTeam(n, m));
  prefs.Flush();
}

}  // namespace fc
