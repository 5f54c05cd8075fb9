// The answer to the best-totals reset question of the display facade. It
// lives with the match engine because the score manager's working copies
// of the best totals follow the deleted keys.

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

void UIManager::onUserClickYesNo(int choice) {
  // The working copy in ScoreManager follows the deleted key: otherwise the
  // next innings could not set a new best below the deleted one.
  ScoreManager* score = SceneSingleton<ScoreManager>::Find(scene());
  if (choice == 2) {
    scene().prefs().DeleteKey(keys::HighScoreTextODI);
    runHSODI->text = "0";
    if (score) score->highScoreODI = 0;
  } else if (choice == 1) {
    scene().prefs().DeleteKey(keys::HighScoreText);
    runHSText->text = "0";
    if (score) score->highScore = 0;
  }
  // A deletion the player confirmed is saved at once: a kill before the
  // next save must not bring the record back.
  if (choice == 1 || choice == 2) scene().prefs().Flush();
  CloseQuestion(resetHighScorePanel);
}

}  // namespace fc
