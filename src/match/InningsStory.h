#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/InningsBook.h"
#include "engine/InningsChartTexts.h"
#include "match/InningsReplay.h"

namespace fc {

class Scene;

/// The story of the innings in play, ball by ball. The table tells it when
/// a ball's event begins (`BeginBall`) and when its steps are done
/// (`EndBall`); the row is made from what the steps did to the innings, so
/// it always adds up to the score. Each ball gets its line of commentary on
/// the match strip and is checkpointed with the preferences in one flush,
/// so the innings can go on after the program is killed. At the innings end
/// the innings and its balls go to the store, in the flush that saves the
/// result.
///
/// The scene owns it (`Of`); only the game thread uses it.
class InningsStory {
 public:
  /// The batsman a ball belongs to, as the ball's last touch names him.
  struct Striker {
    int no = 0;  ///< batting-order number; 0: nobody
    std::string name;
    int runs = 0;  ///< his score before the ball
  };

  static InningsStory& Of(Scene& scene);

  /// A new innings: no balls yet, and the checkpoint of any innings left in
  /// play is cleared (the start's flush writes that).
  void Start(Scene& scene);
  /// A ball's event begins: its kind ("six", "caught", ...), the balls it
  /// counts, the batsman, the runs credited to him and the dismissal (""
  /// for none).
  void BeginBall(Scene& scene, const std::string& contact, int balls, Striker striker, int credited,
                 const std::string& howOut = "");
  /// The event's steps are done: the row is closed, shown and checkpointed.
  void EndBall(Scene& scene);
  /// The innings is decided: the last ball is closed and the innings handed
  /// to the store (the caller flushes), its checkpoint cleared.
  void Finish(Scene& scene, const std::string& team, const std::string& result, const std::string& margin);
  /// The innings is left unfinished: its checkpoint goes.
  void Abandon(Scene& scene);

  const std::vector<BallRow>& rows() const { return rows_; }
  /// Carries on an innings from its checkpoint's balls.
  void Resume(Scene& scene, std::vector<BallRow> rows);
  /// The next start is that of the innings being resumed: it keeps the
  /// checkpoint until the innings is back, so a kill in between still finds
  /// it.
  void KeepCheckpointAtStart() { keepCheckpoint_ = true; }
  bool resumed() const { return resumed_; }

  /// The table and team slot the innings are played with, for their
  /// replays (the scene does not know the table's name).
  void SetReplaySetting(const std::string& table, int teamSlot);
  /// The team slot the next innings is played with.
  void SetReplayTeam(int teamSlot) { tape_.teamSlot = teamSlot; }
  /// The next innings plays `replay` back: its seed, and its inputs at
  /// their steps (no one else should work the bats meanwhile).
  void PlayBack(InningsReplay replay);
  /// The replay of the innings in play so far.
  const InningsReplay& tape() const { return tape_; }

 private:
  void Close(Scene& scene, bool over);
  void ShowCharts(Scene& scene) const;
  void StartTape(Scene& scene);

  std::vector<BallRow> rows_;
  InningsChartTexts charts_;  ///< the charts of `rows_`, grown ball by ball
  bool open_ = false;
  bool resumed_ = false;
  bool keepCheckpoint_ = false;
  BallRow ball_;  ///< the ball being played
  Striker striker_;
  // The innings when the ball began, and the balls its event counts (the
  // innings may be decided, and stored, before they are).
  int scoreBefore_ = 0, ballsBefore_ = 0, wicketsBefore_ = 0, eventBalls_ = 0;
  double startSeconds_ = 0.0;  ///< game time at the innings start
  // Every innings starts from its own seed and counts its inputs' steps
  // from its start, so it plays again alone, whatever came before it.
  InningsReplay tape_;
  bool recording_ = false;
  std::uint64_t startStep_ = 0;
  int started_ = 0;  ///< innings started in this run
  std::optional<InningsReplay> playback_;
  std::size_t nextPress_ = 0;
};

}  // namespace fc
