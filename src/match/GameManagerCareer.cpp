// The two career-figure resets of GameManager: the answer to the reset
// question and the direct reset.

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "match/GameManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

/// One career figure: its key, the match state's working copy, this
/// class's copy, and how it is shown. In the order the resets go through
/// them.
struct CareerFigure {
  const char* key;
  int MatchState::*working;
  int GameManager::*own;
  void (UIManager::*show)(int);
};

const CareerFigure kCareerFigures[] = {
    {keys::FiftyScore, &MatchState::fiftyScore, &GameManager::fiftyScore, &UIManager::UpdateFiftyScore},
    {keys::HundredScore, &MatchState::hundredScore, &GameManager::hundredScore, &UIManager::UpdateHundredScore},
    {keys::AchGames, &MatchState::achGames, &GameManager::achGames, &UIManager::UpdateAchGames},
    {keys::HighBatScore, &MatchState::highBatScore, &GameManager::highBatScore, &UIManager::UpdateHighBatScore},
    {keys::AchRuns, &MatchState::achRuns, &GameManager::achRuns, &UIManager::UpdateAchRuns},
    {keys::AchWins, &MatchState::achWins, &GameManager::achWins, &UIManager::UpdateAchWins},
    {keys::AchWinPct, &MatchState::achWinPct, &GameManager::achWinPct, &UIManager::UpdateAchWinPct},
};

}  // namespace

// ------------------------------------------------------------- career figures

void GameManager::onUserClickYesNoAch(int choice) {
  UIManager& ui = UIManager::instance(scene());
  if (choice == 1) {
    PrefsStore& prefs = scene().prefs();
    MatchState& m = match();
    for (const CareerFigure& f : kCareerFigures) {
      prefs.SetInt(f.key, 0);
      m.*f.working = prefs.GetInt(f.key);
      (ui.*f.show)(m.*f.working);
    }
    prefs.Flush();
  }
  ui.resetAchPanel->shown = false;
  scene().clock().Run();
}

void GameManager::ResetAchievements() {
  UIManager& ui = UIManager::instance(scene());
  PrefsStore& prefs = scene().prefs();
  MatchState& m = match();
  for (const CareerFigure& f : kCareerFigures) {
    prefs.SetInt(f.key, 0);
    this->*f.own = 0;
    // The working copies go with the keys: left as they were, the next run,
    // game or fifty would write the old figure back.
    m.*f.working = 0;
    (ui.*f.show)(0);
  }
  prefs.Flush();
}

}  // namespace fc
