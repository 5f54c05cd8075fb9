// The team operations (current slot, editor, playing team) and the two
// career-figure resets of GameManager.

#include <string>

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"

namespace fc {

namespace {

// Batsmen are numbered from 1 in the keys and on the display, while the arrays start at 0, so
// batsman n sits at index n - 1 in both loops below.
constexpr int kBats = 11;

/// One career figure: its key, ScoreManager's working copy, this class's
/// copy, and how it is shown. In the order the resets go through them.
struct CareerFigure {
  const char* key;
  // This is a plain pointer because the working copy is class-wide; `own` is a pointer to member
  // and needs the object, hence `this->*f.own` in the direct reset.
  int* working;
  int GameManager::*own;
  void (UIManager::*show)(int);
};

// Both resets walk this table, so a figure added here is cleared, stored and shown by each of
// them.
const CareerFigure kCareerFigures[] = {
    {keys::FiftyScore, &ScoreManager::fiftyScore, &GameManager::fiftyScore, &UIManager::UpdateFiftyScore},
    {keys::HundredScore, &ScoreManager::hundredScore, &GameManager::hundredScore, &UIManager::UpdateHundredScore},
    {keys::AchGames, &ScoreManager::achGames, &GameManager::achGames, &UIManager::UpdateAchGames},
    {keys::HighBatScore, &ScoreManager::highBatScore, &GameManager::highBatScore, &UIManager::UpdateHighBatScore},
    {keys::AchRuns, &ScoreManager::achRuns, &GameManager::achRuns, &UIManager::UpdateAchRuns},
    {keys::AchWins, &ScoreManager::achWins, &GameManager::achWins, &UIManager::UpdateAchWins},
    {keys::AchWinPct, &ScoreManager::achWinPct, &GameManager::achWinPct, &UIManager::UpdateAchWinPct},
};

}  // namespace

// ---------------------------------------------------------------------- teams

void GameManager::LoadTeam() {
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = *UIManager::instance;
  const std::string& s = DDEditTeamHandler::teamNo;
  // A slot's names live under keys made from the slot text `s`; this method only reads those and
  // never changes the slot.
  Teamname = prefs.GetString(keys::Team(s));
  ui.UpdateMyTeam(Teamname);
  ui.UpdateTeamNameButton(Teamname);
  ui.UpdateTeamName(Teamname);
  for (int n = 1; n <= kBats; ++n) {
    std::string& name = Batname[static_cast<std::size_t>(n - 1)];
    name = prefs.GetString(keys::BatTeam(n, s));
    ui.UpdateBatname(n, name);
  }
  // The slot's eleven names become the playing team's here. This has to come before the openers
  // are read, because they are taken from the playing team's keys: done later, batsmen 1 and 2
  // would still be those of the team loaded before.
  for (int n = 1; n <= kBats; ++n) prefs.SetString(keys::BatNname(n), Batname[static_cast<std::size_t>(n - 1)]);
  ScoreManager::rightBatName = prefs.GetString(keys::BatNname(1));
  ui.UpdateRBName(ScoreManager::rightBatName);
  ScoreManager::leftBatName = prefs.GetString(keys::BatNname(2));
  ui.UpdateLBName(ScoreManager::leftBatName);
}

void GameManager::EditTeam() {
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = *UIManager::instance;
  const std::string& s = DDEditTeamHandler::teamNo;
  editTeam = inputEditTeam->text;
  prefs.SetString(keys::Team(s), editTeam);
  ui.UpdateMyTeam(editTeam);
  for (int n = 1; n <= kBats; ++n) {
    std::string& name = editBat[static_cast<std::size_t>(n - 1)];
    name = inputBat[static_cast<std::size_t>(n - 1)]->text;
    prefs.SetString(keys::BatTeam(n, s), name);
    ui.EditBat(n, name);
  }
  // Reads back the slot just written, so the playing team and its openers follow the edit. It must
  // stay after the loop, or it would load the slot's old batsmen.
  LoadTeam();
}

void GameManager::StoreTeam() {
  theTeamName = inputFieldTeam->text;
  // Only the playing team's name changes; the slot's own name and `Teamname` stay as they are.
  scene().prefs().SetString(keys::TeamName, theTeamName);
  UIManager::instance->UpdateTeamName(theTeamName);
}

// ------------------------------------------------------------- career figures

void GameManager::onUserClickYesNoAch(int choice) {
  UIManager& ui = *UIManager::instance;
  if (choice == 1) {
    PrefsStore& prefs = scene().prefs();
    for (const CareerFigure& f : kCareerFigures) {
      // The zero is stored first and then read back, so the working copy and the display show what
      // the store holds.
      prefs.SetInt(f.key, 0);
      *f.working = prefs.GetInt(f.key);
      (ui.*f.show)(*f.working);
    }
    prefs.Flush();
  }
  // Runs for either answer: the question closes and the clock goes back to normal speed even when
  // nothing was reset.
  ui.resetAchPanel->shown = false;
  scene().clock().scale = 1.0f;
}

void GameManager::ResetAchievements() {
  UIManager& ui = *UIManager::instance;
  PrefsStore& prefs = scene().prefs();
  for (const CareerFigure& f : kCareerFigures) {
    prefs.SetInt(f.key, 0);
    this->*f.own = 0;
    // The working copies go with the keys: left as they were, the next run,
    // game or fifty would write the old figure back.
    *f.working = 0;
    (ui.*f.show)(0);
  }
  // One flush after the loop covers all the figures.
  prefs.Flush();
}

}  // namespace fc
