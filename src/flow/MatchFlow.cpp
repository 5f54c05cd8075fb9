#include "flow/MatchFlow.h"

#include <cmath>
#include <string>

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/SoundSource.h"
#include "engine/Ui.h"
#include "engine/PrefsStore.h"
#include "match/GameManager.h"
#include "match/InningsCheckpoint.h"
#include "match/InningsStory.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "playfield/GameFormatText.h"
#include "prefs/Keys.h"
#include "playfield/SixRunScript.h"
#include "screens/GameMusic.h"
#include "screens/PauseScript.h"

namespace fc {

namespace {

void Show(Widget* w, bool on) {
  if (w) w->shown = on;
}

}  // namespace

void MatchFlow::PlayT20() { Play(Format::T20); }
void MatchFlow::PlayODI() { Play(Format::ODI); }

void MatchFlow::Play(Format format) {
  if (teamList && teamList->value() > 0) {
    scene().prefs().SetInt(keys::LastTeamSlot, teamList->value());
    scene().prefs().SetString(keys::LastFormat, format == Format::ODI ? "ODI" : "T20");
    // Its replay plays it with the same team.
    InningsStory::Of(scene()).SetReplayTeam(teamList->value());
  }
  if (format == Format::ODI)
    game->ResetODIGame();
  else
    game->ResetT20Game();
  // One reward an innings; the innings end takes it away too.
  if (rewardAdButton) rewardAdButton->interactive = true;
  Show(menu, false);
  ShowMatch(true);
  PauseScript::GameisPaused(scene()) = false;
  ShowPauseControls();
  if (formatLabel) formatLabel->SetText(format == Format::ODI ? "ODI" : "T20");
}

void MatchFlow::OfferResume() {
  const std::string state = scene().prefs().innings().checkpoint();
  if (state.empty() || !resumePanel) return;
  const auto summary = InningsCheckpoint::Read(state);
  if (!summary || (summary->format != "T20" && summary->format != "ODI")) {
    scene().Log("innings: the innings left in play cannot be read; it is dropped");
    InningsStory::Of(scene()).Abandon(scene());
    return;
  }
  if (resumeQuestion) resumeQuestion->text = InningsCheckpoint::Question(*summary);
  resumePanel->shown = true;
  scene().clock().Stop();
}

void MatchFlow::onUserClickYesNoResume(int choice) {
  // Only the question asks: an answer given after it went changes nothing.
  if (!resumePanel || !resumePanel->shown) return;
  resumePanel->shown = false;
  const std::string state = scene().prefs().innings().checkpoint();
  const auto summary = InningsCheckpoint::Read(state);
  if (choice != 1 || !summary) {
    InningsStory::Of(scene()).Abandon(scene());
    scene().clock().Run();
    return;
  }
  InningsStory::Of(scene()).KeepCheckpointAtStart();
  Play(summary->format == "ODI" ? Format::ODI : Format::T20);
  // The start cleared the card; it comes back with the innings, saved again
  // at once.
  InningsCheckpoint::Restore(scene(), state);
  InningsCheckpoint::Save(scene());
  scene().prefs().Flush();
}

void MatchFlow::LeaveMatch() {
  pause->Resume();
  game->NewGame();
  ShowMatch(false);
  ChooseLastTeamAndFormat();
}

void MatchFlow::AskLeave() {
  if (!Playing() || !PauseScript::GameisPaused(scene())) return;
  Show(leavePanel, true);
}

void MatchFlow::onUserClickYesNoLeave(int choice) {
  Show(leavePanel, false);
  if (choice == 1) LeaveMatch();
}

void MatchFlow::NewGame() {
  game->NewGame();
  BackToMenu();
}

void MatchFlow::RestartScene() {
  game->RestartScene();
  BackToMenu();
}

void MatchFlow::TakeReward() {
  if (!six) return;
  six->SixRunReward();
  ScoreManager::instance(scene()).SuccessRuns();
  pause->Pause();
  if (rewardAdButton) rewardAdButton->interactive = false;
}

void MatchFlow::MusicOn() {
  game->GameMusicOn();
  musicSwitchedOff_ = false;
}

void MatchFlow::MusicOff() {
  game->GameMusicOff();
  musicSwitchedOff_ = true;
}

void MatchFlow::BackToMenu() {
  Show(gameOver, false);
  ShowMatch(false);
  ChooseLastTeamAndFormat();
}

void MatchFlow::ShowMatch(bool on) {
  Show(matchTop, on);
  Show(matchBottom, on);
}

bool MatchFlow::Playing() {
  return matchTop && UiModel::IsVisible(*matchTop) && MatchState::Of(scene()).gameResult.empty();
}

void MatchFlow::ShowPauseControls() {
  if (!Playing()) {
    Show(leaveMatchButton, false);
    Show(pausedPanel, false);
    Show(leavePanel, false);
    return;
  }
  const bool paused = PauseScript::GameisPaused(scene());
  Show(pauseButton, !paused);
  Show(resumeButton, paused);
  Show(leaveMatchButton, paused);
  // After a resume the panel counts "3, 2, 1" down before the ball moves.
  const float countdown = scene().clock().countdown();
  Show(pausedPanel, paused || countdown > 0.0f);
  Show(pausedHint, countdown <= 0.0f);
  if (pausedText)
    pausedText->text = countdown > 0.0f
                           ? std::to_string(static_cast<int>(std::ceil(countdown / PauseScript::kCountdownStep)))
                           : "Paused";
}

void MatchFlow::ChooseLastTeamAndFormat() {
  PrefsStore& prefs = scene().prefs();
  if (!teamList || !formatList || !prefs.HasKey(keys::LastTeamSlot)) return;
  const int slot = prefs.GetInt(keys::LastTeamSlot);
  const std::string format = prefs.GetString(keys::LastFormat);
  const int formatRow = format == "T20" ? 1 : format == "ODI" ? 2 : 0;
  if (slot < 1 || slot >= static_cast<int>(teamList->options.size()) || formatRow == 0) return;
  // As the player's own choices: each list's handlers open the way to the
  // target and Play (from 0, so they run even when the lists still show them).
  teamList->SetValueWithoutNotify(0);
  teamList->SetValue(slot);
  formatList->SetValueWithoutNotify(0);
  formatList->SetValue(formatRow);
}

void MatchFlow::PlayAgain() {
  const Format format = MatchState::Of(scene()).currentFormat == "ODI" ? Format::ODI : Format::T20;
  NewGame();
  Play(format);
}

void MatchFlow::OnFirstFrame() {
  ChooseLastTeamAndFormat();
  // The match flow lives as long as its scene, as the hooks do.
  scene().AddBackgroundHook([this] {
    if (Playing() && !PauseScript::GameisPaused(scene())) pause->Pause();
  });
  OfferResume();
}

void MatchFlow::OnFrame() {
  // Escape pauses without telling anyone: the controls follow each frame.
  ShowPauseControls();
  FollowMusic();
}

void MatchFlow::FollowMusic() {
  // The match music plays during an innings and the menu music on the menu
  // and its screens, each at the player's music level (0 keeps it silent)
  // unless the player switched the music off: the menu music comes back
  // after a match.
  const float level = music ? music->level() : 0.5f;
  const bool on = level > 0.0f && !musicSwitchedOff_;
  if (gameMusic) {
    gameMusic->volume = level;
    const bool wanted = Playing() && on;
    if (wanted != musicOn_) {
      musicOn_ = wanted;
      if (wanted)
        gameMusic->Play();
      else
        gameMusic->Stop();
    }
  }
  SoundSource* menuMusic = game ? game->audioData : nullptr;
  if (!menuMusic) return;
  const bool onMenu = !(matchTop && UiModel::IsVisible(*matchTop));
  const bool wanted = onMenu && on;
  if (wanted != menuMusicOn_) {
    menuMusicOn_ = wanted;
    if (wanted && !menuMusic->isPlaying())
      menuMusic->Play();
    else if (!wanted && menuMusic->isPlaying())
      menuMusic->Stop();
  }
}

}  // namespace fc
