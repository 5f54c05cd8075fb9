// The record and team reset questions as the display facade shows them:
// each question stops the game while it is open, and its answer closes it
// and resumes. The answers themselves change the store where the records
// and the teams live (match/Records, teams/TeamEditorScreen).

#include "engine/Scene.h"
#include "screens/UIManager.h"

namespace fc {

void UIManager::OpenQuestion(Widget* question) {
  scene().clock().Stop();
  question->shown = true;
}

void UIManager::CloseQuestion(Widget* question) {
  question->shown = false;
  scene().clock().Run();
}

void UIManager::ResetT20HighScores() { OpenQuestion(resetT20HSPanel); }

void UIManager::ClearHighScoreTable(bool odi) {
  const WidgetRows<WidgetKind::RichLabel, 7>* columns[] = {
      odi ? &OTeamHS : &TTeamHS, odi ? &OHS : &THS,       odi ? &OWkHS : &TWkHS,
      odi ? &OResHS : &TResHS,   odi ? &OMarHS : &TMarHS,
  };
  for (const auto* cells : columns)
    for (Widget* cell : *cells) cell->text = "";
}

void UIManager::ResetHighScore() { OpenQuestion(resetHighScorePanel); }

void UIManager::ResetAchievements() { OpenQuestion(resetAchPanel); }

void UIManager::PresetAllTeams() { OpenQuestion(presetTeamPanel); }

void UIManager::ResetTeams() { OpenQuestion(resetTeamPanel); }

}  // namespace fc
