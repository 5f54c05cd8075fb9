#pragma once

#include "engine/Behaviour.h"

namespace fc {

class GameFormatText;
class GameManager;
class GameMusic;
class PauseScript;
class SixRunScript;
class SoundSource;
class Widget;

/// The way into a match and out of it, as the player's controls take it:
/// the match set-up of `GameManager` together with the screens it leaves
/// for, the pause state, the table's format label and the one rewarded six
/// an innings. While an innings is being played it keeps the pause, resume
/// and leave buttons in step with the pause state (Escape pauses too); it
/// plays the match music in an innings and the menu music on the menu, at
/// the player's music level.
///
/// The scene sets every field; `six`, `formatLabel`, `gameMusic`, `music`
/// and `rewardAdButton` may be left null and are then skipped.
class MatchFlow : public Behaviour {
 public:
  GameManager* game = nullptr;
  PauseScript* pause = nullptr;
  SixRunScript* six = nullptr;            ///< the table's six (the reward)
  GameFormatText* formatLabel = nullptr;  ///< the table's 3D format label
  SoundSource* gameMusic = nullptr;       ///< the match's music
  const GameMusic* music = nullptr;       ///< the player's music level
  Widget* rewardAdButton = nullptr;
  // The screens: the menu, the match strips over and under the table, the
  // game-over panel; and the match strip's pause controls.
  Widget* menu = nullptr;
  Widget* matchTop = nullptr;
  Widget* matchBottom = nullptr;
  Widget* gameOver = nullptr;
  Widget* pauseButton = nullptr;
  Widget* resumeButton = nullptr;
  Widget* leaveMatchButton = nullptr;
  Widget* pausedPanel = nullptr;  ///< says "Paused" over the table
  // The question put at start when an innings was left in play (the
  // program was killed in it), and its text.
  Widget* resumePanel = nullptr;
  Widget* resumeQuestion = nullptr;
  Widget* pausedText = nullptr;  ///< "Paused", or the count before play goes on
  Widget* pausedHint = nullptr;  ///< how to play on (hidden while counting)
  Widget* leavePanel = nullptr;  ///< the question before leaving
  /// The menu's team and format lists: the menu opens on the team and the
  /// format of the last innings, so Play is one click.
  Widget* teamList = nullptr;
  Widget* formatList = nullptr;

  /// A running match pauses when the window loses the focus or goes to the
  /// background: nothing is played while the player looks elsewhere. And
  /// an innings the store holds in play is offered again.
  void OnFirstFrame() override;
  /// Reopens the menu on the last innings' team and format (the lists are
  /// made before this behaviour, so they are ready).
  void ChooseLastTeamAndFormat();
  /// 1: the innings goes on from its next ball; 0: it is dropped.
  void onUserClickYesNoResume(int choice);

  void OnFrame() override;

  /// Starts a match of the format (`GameManager.ResetT20Game` or
  /// `ResetODIGame`), unlocks the innings' one reward, leaves the menu for
  /// the match screens, running, and puts the format on the table's label.
  void PlayT20();
  void PlayODI();
  /// Leaves a paused match for the menu.
  void LeaveMatch();
  /// The leave button asks first ("Leave this innings? It counts as
  /// played."); the game stays paused while it asks.
  void AskLeave();
  /// 1 leaves the innings; any other answer closes the question, paused.
  void onUserClickYesNoLeave(int choice);
  /// From the game-over screen straight into the next innings: the same
  /// team and format, with a target drawn as the menu draws it.
  void PlayAgain();
  /// From the game-over screen back to the menu: `GameManager.NewGame` or
  /// `RestartScene`.
  void NewGame();
  void RestartScene();
  /// The rewarded video's reward (`SixRunScript.SixRunReward`, then
  /// `ScoreManager.SuccessRuns`): the game stays
  /// stopped until the player resumes it, and the reward is locked for the
  /// rest of the innings (the innings end locks it too).
  void TakeReward();
  /// The settings screen's music buttons: `GameManager.GameMusicOn` or
  /// `GameMusicOff` for the menu music, and the match music follows the
  /// choice for the rest of the run.
  void MusicOn();
  void MusicOff();

 private:
  enum class Format { T20, ODI };
  void Play(Format format);
  void ShowMatch(bool on);
  void BackToMenu();
  /// True while an innings is being played on the match screen.
  bool Playing();
  /// Pause shown while running; resume and leave while paused; no leave
  /// outside a played innings.
  void ShowPauseControls();
  /// Asks whether to go on with an innings the store holds in play.
  void OfferResume();
  void FollowMusic();

  bool musicOn_ = false;
  bool menuMusicOn_ = true;        ///< the menu music starts with the program (GameMusic)
  bool musicSwitchedOff_ = false;  ///< the player chose Music off
};

}  // namespace fc
