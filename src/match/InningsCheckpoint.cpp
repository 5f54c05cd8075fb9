/*
 * Saves an innings in play as JSON text and puts it back later. Capture gathers the figures from
 * the match state, the score manager, the stored batting card and the story's ball rows. Read and
 * Restore both go through Parse, which checks the version, the names and the types before a value
 * is used. Restore expects a match already started in the right format; it decodes the rows first,
 * then sets the state, then refreshes the display, and last hands the rows to the story.
 */
#include "match/InningsCheckpoint.h"

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonObjectText.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "match/BattingPairDisplay.h"
#include "match/CheckpointText.h"
#include "match/InningsStory.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "match/TargetBar.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

using nlohmann::json;

// Parse accepts this number alone, so raising it makes texts saved under the old number
// unreadable.
constexpr int kVersion = 1;

/// The figures kept, each once: a name and where it lives.
struct Figure {
  const char* name;
  int MatchState::*field;
};
// Capture writes, Parse checks and Restore reads by this one table. A name added here becomes
// required, so a text saved without it no longer counts as a checkpoint.
constexpr Figure kMatchFigures[] = {
    {"score", &MatchState::score},
    {"ball", &MatchState::ball},
    {"ballsRemain", &MatchState::ballsRemain},
    {"targetScore", &MatchState::targetScore},
    {"targetBalls", &MatchState::targetBalls},
    {"rightBatScore", &MatchState::rightBatScore},
    {"leftBatScore", &MatchState::leftBatScore},
    {"rBatNo", &MatchState::rBatNo},
    {"lBatNo", &MatchState::lBatNo},
    {"currentBallAmount", &MatchState::currentBallAmount},
};
// A second type is needed because a pointer to a member of ScoreManager cannot share a field with
// one of MatchState. The names share one JSON object with those above, so they must not repeat.
struct ScoreFigure {
  const char* name;
  int ScoreManager::*field;
};
constexpr ScoreFigure kScoreFigures[] = {
    {"wicket", &ScoreManager::wicket},
    {"wicketRemain", &ScoreManager::wicketRemain},
    {"runsRequired", &ScoreManager::runsRequired},
    {"sixRun", &ScoreManager::sixRun},
    {"dotBall", &ScoreManager::dotBall},
    {"oneRun", &ScoreManager::oneRun},
    {"twoRun", &ScoreManager::twoRun},
    {"fourRun", &ScoreManager::fourRun},
};

// A row is a bare array, so position alone tells the fields apart. Changing the order or the
// number of fields here must go with the same change where rows are written, and with the count of
// 12 in Restore.
BallRow RowOf(const json& j) {
  BallRow r;
  r.ball = j.at(0).get<int>();
  r.contact = j.at(1).get<std::string>();
  r.runs = j.at(2).get<int>();
  r.extras = j.at(3).get<int>();
  r.batsman = j.at(4).get<int>();
  r.batsmanName = j.at(5).get<std::string>();
  r.wicket = j.at(6).get<bool>();
  r.howOut = j.at(7).get<std::string>();
  r.gameSeconds = j.at(8).get<double>();
  r.score = j.at(9).get<int>();
  r.wickets = j.at(10).get<int>();
  r.commentary = j.at(11).get<std::string>();
  return r;
}

/// The store keys of the batting card's rows, made once.
struct CardKeys {
  std::array<std::string, ScoreManager::kBatsmen> score, number;
  CardKeys() {
    for (int n = 1; n <= ScoreManager::kBatsmen; ++n) {
      score[static_cast<std::size_t>(n - 1)] = keys::BatNoScore(n);
      number[static_cast<std::size_t>(n - 1)] = keys::BatNo(n);
    }
  }
};

/// The parsed checkpoint, or a discarded value when it is none.
json Parse(const std::string& state) {
  // With exceptions off, damaged text gives a discarded value, which is not an object and so fails
  // the next test.
  json j = json::parse(state, nullptr, /*allow_exceptions=*/false);
  // The object test has to come first, because `value` throws on anything else. A missing version
  // reads as 0 and is refused like a wrong one.
  if (!j.is_object() || j.value("version", 0) != kVersion) return json::value_t::discarded;
  for (const char* key : {"format", "rightBatName", "leftBatName", "powerPlay"})
    if (!j.contains(key) || !j[key].is_string()) return json::value_t::discarded;
  for (const Figure& f : kMatchFigures)
    if (!j.contains(f.name) || !j[f.name].is_number_integer()) return json::value_t::discarded;
  for (const ScoreFigure& f : kScoreFigures)
    if (!j.contains(f.name) || !j[f.name].is_number_integer()) return json::value_t::discarded;
  for (const char* key : {"fow", "card", "rows"})
    if (!j.contains(key) || !j[key].is_array()) return json::value_t::discarded;
  // Restore indexes both lists up to these sizes without a further check, so shorter or longer
  // ones are refused here.
  if (j["fow"].size() != ScoreManager::kWickets || j["card"].size() != ScoreManager::kBatsmen)
    return json::value_t::discarded;
  return j;
}

}  // namespace

const std::string& InningsCheckpoint::Capture(Scene& scene) {
  const MatchState& m = MatchState::Of(scene);
  const ScoreManager& sm = ScoreManager::instance(scene);
  PrefsStore& prefs = scene.prefs();
  // Written at every ball: straight to text, as the parser reads it back,
  // the rows already written kept.
  CheckpointText& text = scene.Shared<CheckpointText>();
  JsonObjectText& j = text.figures();
  j.Int("version", kVersion);
  j.Text("format", m.currentFormat);
  j.Text("rightBatName", m.rightBatName);
  j.Text("leftBatName", m.leftBatName);
  j.Text("powerPlay", m.powerPlay);
  for (const Figure& f : kMatchFigures) j.Int(f.name, m.*f.field);
  for (const ScoreFigure& f : kScoreFigures) j.Int(f.name, sm.*f.field);
  j.Texts("fow", sm.fow.data(), sm.fow.size());
  // One rewarded six an innings: a resumed innings that had it has no other.
  j.Bool("rewardUsed", !UIManager::instance(scene).rewardAdButton->interactive);
  // Built at the first capture and kept, so later balls do not make the key texts again.
  static const CardKeys keys;
  // Score and number alternate: the first batsman is at 0 and 1, the second at 2 and 3. Restore
  // takes them back as elements 0 and 1 of each pair.
  std::array<int, 2 * ScoreManager::kBatsmen> card{};
  for (std::size_t n = 0; n < keys.score.size(); ++n) {
    card[2 * n] = prefs.GetInt(keys.score[n]);
    card[2 * n + 1] = prefs.GetInt(keys.number[n]);
  }
  j.IntPairs("card", card.data(), ScoreManager::kBatsmen);
  return text.Of(InningsStory::Of(scene).rows());
}

std::optional<InningsCheckpoint::Summary> InningsCheckpoint::Read(const std::string& state) {
  const json j = Parse(state);
  if (j.is_discarded()) return std::nullopt;
  // Parse has already checked these names and types, so the reads cannot fail. The ball rows are
  // not examined for the question; Restore does that.
  return Summary{j["format"].get<std::string>(), j["score"].get<int>(), j["wicket"].get<int>(), j["ball"].get<int>()};
}

std::string InningsCheckpoint::Question(const Summary& s) {
  return "Resume your innings (" + std::to_string(s.score) + " for " + std::to_string(s.wickets) + " after " +
         std::to_string(s.balls) + (s.balls == 1 ? " ball" : " balls") + ")?";
}

bool InningsCheckpoint::Restore(Scene& scene, const std::string& state) {
  const json j = Parse(state);
  if (j.is_discarded()) return false;
  // The rows are built in a local list before any match data is touched, so a row of the wrong
  // length returns false with the innings as it was.
  std::vector<BallRow> rows;
  for (const json& r : j["rows"]) {
    if (!r.is_array() || r.size() != 12) return false;
    rows.push_back(RowOf(r));
  }
  MatchState& m = MatchState::Of(scene);
  ScoreManager& sm = ScoreManager::instance(scene);
  PrefsStore& prefs = scene.prefs();
  UIManager& ui = UIManager::instance(scene);
  // The format is not among the values put back, since the match must already have been set up for
  // it.
  for (const Figure& f : kMatchFigures) m.*f.field = j[f.name].get<int>();
  for (const ScoreFigure& f : kScoreFigures) sm.*f.field = j[f.name].get<int>();
  m.rightBatName = j["rightBatName"].get<std::string>();
  m.leftBatName = j["leftBatName"].get<std::string>();
  m.powerPlay = j["powerPlay"].get<std::string>();
  for (int n = 1; n <= ScoreManager::kWickets; ++n) {
    sm.fow[static_cast<std::size_t>(n - 1)] = j["fow"][static_cast<std::size_t>(n - 1)].get<std::string>();
    ui.UpdateFow(n, sm.fow[static_cast<std::size_t>(n - 1)]);
  }
  for (int n = 1; n <= ScoreManager::kBatsmen; ++n) {
    const json& c = j["card"][static_cast<std::size_t>(n - 1)];
    prefs.SetInt(keys::BatNoScore(n), c.at(0).get<int>());
    prefs.SetInt(keys::BatNo(n), c.at(1).get<int>());
  }
  // The card went straight into the store, so the score manager is told once all its keys are
  // written.
  sm.CardChanged();
  // The start of the match offered the reward again; an innings that had
  // used it does not get it back. (A checkpoint written before the reward
  // was kept in it has none: the reward stays offered, as it was then.)
  const auto used = j.find("rewardUsed");
  // Only a stored true switches the button off; a missing value or one of another type leaves it
  // as the match start set it.
  if (used != j.end() && used->is_boolean() && used->get<bool>()) ui.rewardAdButton->interactive = false;

  // The display comes after all the state is in place, as these calls read the restored fields.
  ui.UpdateScoreText(m.score);
  ui.UpdateWicketText(sm.wicket);
  ui.UpdateWicketRemainText(sm.wicketRemain);
  ui.UpdateRunsRequiredText(sm.runsRequired);
  ui.UpdateTargetScoreText(m.targetScore);
  sm.AddBall(0);  // shows the balls, the balls left and the strike rate
  ShowBattingPair(ui, m);
  if (sm.targetBar) sm.targetBar->SetScore(m.score);
  sm.UpdateScoreBoard();
  // The list is moved into the story, so `rows` must not be used after this.
  InningsStory::Of(scene).Resume(scene, std::move(rows));
  return true;
}

}  // namespace fc
