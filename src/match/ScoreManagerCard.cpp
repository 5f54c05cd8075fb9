// The batting pair at the crease and the batting card of the innings.
#include <algorithm>

#include "engine/AppendDecimal.h"
#include "engine/Scene.h"
#include "engine/NameCap.h"
#include "engine/Saturate.h"
#include "match/BattingPairDisplay.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

/// One side of the pair: the batsman's number, runs and name, and how the
/// display shows each.
struct ScoreManager::Pair {
  int& no;
  int& runs;
  std::string& name;
  void (UIManager::*showNo)(int);
  void (UIManager::*showRuns)(int);
  void (UIManager::*showName)(const std::string&);
};

ScoreManager::Pair ScoreManager::Batsman(Side side) {
  MatchState& m = match();
  if (side == Side::Right)
    return {m.rBatNo,
            m.rightBatScore,
            m.rightBatName,
            &UIManager::UpdateRBatNo,
            &UIManager::UpdateRBRuns,
            &UIManager::UpdateRBName};
  return {m.lBatNo,
          m.leftBatScore,
          m.leftBatName,
          &UIManager::UpdateLBatNo,
          &UIManager::UpdateLBRuns,
          &UIManager::UpdateLBName};
}

namespace {

/// Puts a finished innings on the card (with its batting position beside it).
void WriteCard(PrefsStore& prefs, int no, int runs) {  // callers then say CardChanged()
  prefs.SetInt(keys::BatNoScore(no), runs);
  prefs.SetInt(keys::BatNo(no), no);
}

}  // namespace

void ScoreManager::AddScoreRightBat(int amount) {
  MatchState& m = match();
  m.rightBatScore = SaturatingAdd(m.rightBatScore, amount, scene().services().log, "the right batsman's runs");
  m.batsmenRuns = SaturatingAdd(m.batsmenRuns, amount, scene().services().log, "the batsmen's runs");
  ui().UpdateRBRuns(m.rightBatScore);
}

void ScoreManager::AddScoreLeftBat(int amount) {
  MatchState& m = match();
  m.leftBatScore = SaturatingAdd(m.leftBatScore, amount, scene().services().log, "the left batsman's runs");
  m.batsmenRuns = SaturatingAdd(m.batsmenRuns, amount, scene().services().log, "the batsmen's runs");
  ui().UpdateLBRuns(m.leftBatScore);
}

void ScoreManager::RightBatOut() { BatOut(Side::Right); }
void ScoreManager::LeftBatOut() { BatOut(Side::Left); }

void ScoreManager::BatOut(Side side) {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  wicketRemain = kWickets - wicket;
  Pair out = Batsman(side);

  if (Decided()) {
    // The innings is over: the first call closes the card for both batsmen;
    // a dismissal reported after that (the same wicket, seen by the table)
    // must not write the pair again nor count their fifties twice.
    if (!cardClosed_) CloseCard(side);
  } else if (wicketRemain >= 1 && wicketRemain <= kWickets - 1) {
    // The next batsman in the order takes the dismissed batsman's bat.
    WriteCard(prefs, out.no, out.runs);
    CardChanged();
    UpdateScoreBoard();
    Add50Score(out.runs);
    out.runs = 0;
    out.no = std::max(m.lBatNo, m.rBatNo) + 1;
    (ui.*out.showNo)(out.no);
    (ui.*out.showRuns)(0);
    out.name = ReadName(prefs, keys::BatNname(out.no));
    (ui.*out.showName)(out.name);
  } else if (wicketRemain == 0) {
    // The last wicket: nobody comes in.
    WriteCard(prefs, out.no, out.runs);
    CardChanged();
    if (side == Side::Left) prefs.SetString(keys::BatName(out.no), out.name);
    (ui.*out.showNo)(out.no);
    (ui.*out.showRuns)(out.runs);
    out.name = ReadName(prefs, keys::BatNname(out.no));
    (ui.*out.showName)(out.name);
    UpdateScoreBoard();
    Add50Score(out.runs);
  }
  UpdateScoreBoard();
}

void ScoreManager::CloseCard(Side closer) {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  m.rightBatName = ReadName(prefs, keys::BatNname(m.rBatNo));
  m.leftBatName = ReadName(prefs, keys::BatNname(m.lBatNo));
  WriteCard(prefs, m.lBatNo, m.leftBatScore);
  WriteCard(prefs, m.rBatNo, m.rightBatScore);
  CardChanged();
  ShowBattingPair(ui, m);
  UpdateScoreBoard();
  AddLeft50Score();
  AddRight50Score();
  if (closer == Side::Right) {
    m.leftBatScore = 0;
    m.rightBatScore = 0;
  }
  cardClosed_ = true;
}

void ScoreManager::AddRight50Score() { Add50Score(match().rightBatScore); }
void ScoreManager::AddLeft50Score() { Add50Score(match().leftBatScore); }

void ScoreManager::Add50Score(int runs) {
  MatchState& m = match();
  // A hundred is not also a fifty.
  if (runs >= 100) {
    m.hundredScore = SaturatingAdd(m.hundredScore, 1, scene().services().log, keys::HundredScore);
    ui().UpdateHundredScore(m.hundredScore);
    scene().prefs().SetInt(keys::HundredScore, m.hundredScore);
  } else if (runs >= 50) {
    m.fiftyScore = SaturatingAdd(m.fiftyScore, 1, scene().services().log, keys::FiftyScore);
    ui().UpdateFiftyScore(m.fiftyScore);
    scene().prefs().SetInt(keys::FiftyScore, m.fiftyScore);
  }
}

void ScoreManager::UpdateScoreBoard() {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  // The card holds only finished innings: it is read again only when one
  // was written or the card cleared.
  if (!cardRead_) {
    cardRead_ = true;
    for (int n = 1; n <= kBatsmen; ++n) {
      Batrun[static_cast<std::size_t>(n - 1)] = prefs.GetInt(keys::BatNoScore(n));
      ui.UpdateBatrun(n, Batrun[static_cast<std::size_t>(n - 1)]);
    }
    mBatRun = *std::max_element(Batrun.begin(), Batrun.end());
    ui.UpdateMaxBatRun(mBatRun);

    m.highBatScore = prefs.GetInt(keys::HighBatScore);
    if (m.highBatScore < mBatRun) {
      m.highBatScore = mBatRun;
      prefs.SetInt(keys::HighBatScore, m.highBatScore);
      ui.UpdateHighBatScore(m.highBatScore);
    }
  }

  // The batsmen's rows and the extras make the total.
  ui.UpdateExtras(SaturatingSub(m.score, m.batsmenRuns));
  // Written again at every ball: in the texts' own room.
  std::string& score = m.matchScore;
  score.clear();
  AppendDecimal(score, m.score);
  score += " - ";
  AppendDecimal(score, wicket);
  ui.UpdateSBMatchScore(score);
  // Not clamped: once the target is passed the difference is negative.
  std::string& target = m.targetToGet;
  target.assign("Target\n");
  AppendDecimal(target, SaturatingSub(m.targetScore, m.score));
  target += " in ";
  AppendDecimal(target, m.ballsRemain);
  target += " balls";
  ui.UpdateSBTargetToGet(target);
}

}  // namespace fc
