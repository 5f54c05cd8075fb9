#include "match/Records.h"

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

constexpr int kRanks = 7;

}  // namespace

void Records::onUserClickYesNo(int choice) {
  UIManager& ui = UIManager::instance(scene());
  // The working copy in ScoreManager follows the deleted key: otherwise the
  // next innings could not set a new best below the deleted one.
  ScoreManager* score = SceneSingleton<ScoreManager>::Find(scene());
  if (choice == 2) {
    scene().prefs().DeleteKey(keys::HighScoreTextODI);
    ui.UpdateHighScoreODI(0);
    if (score) score->highScoreODI = 0;
  } else if (choice == 1) {
    scene().prefs().DeleteKey(keys::HighScoreText);
    ui.UpdateHighScoreText(0);
    if (score) score->highScore = 0;
  }
  // A deletion the player confirmed is saved at once: a kill before the
  // next save must not bring the record back.
  if (choice == 1 || choice == 2) scene().prefs().Flush();
  ui.CloseQuestion(ui.resetHighScorePanel);
}

void Records::DeleteTable(bool odi) {
  // Deleted column by column: team, runs, wickets, result, margin.
  constexpr keys::HsColumn kColumns[] = {keys::HsColumn::Team, keys::HsColumn::Runs, keys::HsColumn::Wickets,
                                         keys::HsColumn::Result, keys::HsColumn::Margin};
  PrefsStore& prefs = scene().prefs();
  for (keys::HsColumn column : kColumns)
    for (int rank = 1; rank <= kRanks; ++rank) prefs.DeleteKey(keys::HighScoreCell(odi, column, rank));
  UIManager::instance(scene()).ClearHighScoreTable(odi);
}

void Records::onUserClickYesNoT20HS(int choice) {
  if (choice == 2)
    DeleteTable(true);
  else if (choice == 1)
    DeleteTable(false);
  // A deletion the player confirmed is saved at once.
  if (choice == 1 || choice == 2) scene().prefs().Flush();
  UIManager& ui = UIManager::instance(scene());
  ui.CloseQuestion(ui.resetT20HSPanel);
}

}  // namespace fc
