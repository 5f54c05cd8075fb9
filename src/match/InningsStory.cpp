#include "match/InningsStory.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/PrefsStore.h"
#include "engine/Saturate.h"
#include "engine/Scene.h"
#include "match/Commentary.h"
#include "match/InningsCheckpoint.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "screens/UIManager.h"

namespace fc {

InningsStory& InningsStory::Of(Scene& scene) { return scene.Shared<InningsStory>(); }

void InningsStory::ShowCharts(Scene& scene) const {
  UIManager::instance(scene).UpdateCharts(charts_.worm(), charts_.manhattan());
}

void InningsStory::Start(Scene& scene) {
  rows_.clear();
  open_ = false;
  resumed_ = false;
  startSeconds_ = scene.clock().gameSeconds();
  StartTape(scene);
  if (!keepCheckpoint_) scene.prefs().innings().SetCheckpoint("");
  keepCheckpoint_ = false;
  UIManager::instance(scene).UpdateCommentary("");
  charts_.Reset(rows_, MatchState::Of(scene).targetScore);
  ShowCharts(scene);
}

void InningsStory::SetReplaySetting(const std::string& table, int teamSlot) {
  tape_.table = table;
  tape_.teamSlot = teamSlot;
}

void InningsStory::PlayBack(InningsReplay replay) { playback_ = std::move(replay); }

void InningsStory::StartTape(Scene& scene) {
  // The innings's random choices start from a seed of their own: drawn
  // from the run's, or the recorded one when played back.
  const std::uint64_t seed = playback_ ? playback_->seed : scene.random().Next();
  scene.random().Seed(seed);
  tape_.seed = seed;
  tape_.number = playback_ ? playback_->number : ++started_;
  tape_.presses.clear();
  startStep_ = scene.steps();
  recording_ = true;
  scene.SetInputWatcher([this](const InputEvent& e, std::uint64_t step, bool stopped) {
    if (recording_) tape_.presses.push_back({step - startStep_, e, stopped});
  });
  nextPress_ = 0;
  if (!playback_) {
    scene.SetStepFeeder({});
    return;
  }
  // Each input goes back in where it was applied: before its step, or at
  // the end of a frame the game was stopped in.
  scene.SetStepFeeder([this, &scene](std::uint64_t step, bool stopped) {
    const auto& presses = playback_->presses;
    while (nextPress_ < presses.size() && presses[nextPress_].step + startStep_ <= step &&
           presses[nextPress_].stopped == stopped) {
      InputEvent e = presses[nextPress_++].event;
      e.at = -std::numeric_limits<double>::infinity();  // due at once: this is its step
      scene.input().QueueRecorded(std::move(e));
    }
  });
}

void InningsStory::Resume(Scene& scene, std::vector<BallRow> rows) {
  recording_ = false;  // what came before the stop was not recorded: no replay
  rows_ = std::move(rows);
  open_ = false;
  resumed_ = true;
  startSeconds_ = scene.clock().gameSeconds() - (rows_.empty() ? 0.0 : rows_.back().gameSeconds);
  UIManager::instance(scene).UpdateCommentary(rows_.empty() ? "" : rows_.back().commentary);
  charts_.Reset(rows_, MatchState::Of(scene).targetScore);
  ShowCharts(scene);
}

void InningsStory::BeginBall(Scene& scene, const std::string& contact, int balls, Striker striker, int credited,
                             const std::string& howOut) {
  if (open_) Close(scene, false);
  const MatchState& m = MatchState::Of(scene);
  ball_ = {};
  ball_.contact = contact;
  ball_.batsman = striker.no;
  ball_.batsmanName = striker.name;
  ball_.howOut = howOut;
  ball_.extras = -credited;  // the event's runs are added when it closes
  striker_ = std::move(striker);
  scoreBefore_ = m.score;
  ballsBefore_ = m.ball;
  eventBalls_ = balls;
  wicketsBefore_ = ScoreManager::instance(scene).wicket;
  open_ = true;
}

void InningsStory::Close(Scene& scene, bool over) {
  open_ = false;
  const MatchState& m = MatchState::Of(scene);
  BallRow& row = ball_;
  // A wicket that ends the innings decides it before its ball is counted.
  row.ball = std::max(m.ball, SaturatingAdd(ballsBefore_, eventBalls_));
  row.runs = m.score - scoreBefore_;
  row.extras += row.runs;
  row.score = m.score;
  row.wickets = ScoreManager::instance(scene).wicket;
  row.wicket = row.wickets > wicketsBefore_;
  if (!row.wicket) row.howOut.clear();
  row.gameSeconds = scene.clock().gameSeconds() - startSeconds_;
  const Commentary::State state{m.targetScore, m.targetBalls - row.ball, striker_.runs, over};
  row.commentary = Commentary::Line(row, state, rows_.empty() ? "" : rows_.back().commentary);
  UIManager::instance(scene).UpdateCommentary(row.commentary);
  rows_.push_back(std::move(row));
  charts_.Add(rows_.back(), m.targetScore);
  ShowCharts(scene);
}

void InningsStory::EndBall(Scene& scene) {
  if (!open_) return;  // the innings end closed it
  Close(scene, false);
  // The innings and the ball row are saved together at each ball: a kill
  // loses at most the ball in play.
  PrefsStore& prefs = scene.prefs();
  prefs.innings().SetCheckpoint(InningsCheckpoint::Capture(scene));
  prefs.Flush();
}

void InningsStory::Finish(Scene& scene, const std::string& team, const std::string& result, const std::string& margin) {
  if (open_) Close(scene, true);
  const MatchState& m = MatchState::Of(scene);
  InningsRecord record;
  record.team = team;
  record.format = m.currentFormat;
  record.score = m.score;
  record.wickets = ScoreManager::instance(scene).wicket;
  record.balls = rows_.empty() ? m.ball : std::max(m.ball, rows_.back().ball);
  record.target = m.targetScore;
  record.result = result;
  record.margin = margin;
  record.resumed = resumed_;
  record.rows = rows_;
  if (recording_) {
    tape_.format = m.currentFormat;
    tape_.target = m.targetScore;
    record.replay = tape_.ToJson();
  }
  recording_ = false;
  playback_.reset();
  scene.SetStepFeeder({});
  scene.prefs().innings().AddInnings(std::move(record));
  scene.prefs().innings().SetCheckpoint("");
}

void InningsStory::Abandon(Scene& scene) {
  open_ = false;
  recording_ = false;
  if (scene.prefs().innings().checkpoint().empty()) return;
  scene.prefs().innings().SetCheckpoint("");
  scene.prefs().Flush();
}

}  // namespace fc
