#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "match/InningsCheckpoint.h"
#include "match/InningsStory.h"
#include "match/ScoreFixture.h"
#include "screens/UIManager.h"

namespace fc {
namespace {

BallRow Row(int ball, const std::string& commentary) {
  BallRow r;
  r.ball = ball;
  r.contact = "four";
  r.runs = 4;
  r.batsman = 1;
  r.batsmanName = "A \"quoted\" name, with \"rows\":[] in it";
  r.gameSeconds = ball % 2 == 0 ? 1.25 * ball : 0.1 * ball + 1e-7 / ball;  // doubles short and long
  r.score = 4 * ball;
  r.commentary = commentary;
  return r;
}

/// The rows a checkpoint gives back to a new run of the program.
std::vector<BallRow> RowsBack(const std::string& state) {
  test::ScoreFixture g;
  g.Innings("T20", 150);
  EXPECT_TRUE(InningsCheckpoint::Restore(g.scene(), state)) << state;
  return InningsStory::Of(g.scene()).rows();
}

// A checkpoint is written at every ball, and the rows already written are
// kept as text from one to the next: each checkpoint must still hold
// exactly the rows of the innings it is taken of, when the innings grows by
// a ball, starts again shorter, has its last row told otherwise, or has
// none; and the text is the JSON library's for the object each time, when
// the figures before the rows grow or shrink by digits.
TEST(InningsCheckpoint, EachCheckpointHoldsExactlyTheRowsOfTheInningsAtThatBall) {
  test::ScoreFixture f;
  f.Innings("T20", 150);
  const std::vector<BallRow> three = {Row(1, "one"), Row(2, "two"), Row(3, "three")};
  std::vector<BallRow> four = three;
  four.push_back(Row(4, "four"));
  const std::vector<BallRow> changed = {Row(1, "one"), Row(2, "another two")};
  const struct {
    const char* what;
    std::vector<BallRow> rows;
  } cases[] = {
      {"three balls", three},
      {"a ball more", four},
      {"an innings begun again", {Row(1, "one")}},
      {"a grown one again", four},
      {"two balls of it again", {Row(1, "one"), Row(2, "two")}},
      {"as many balls, the last one told otherwise", changed},
      {"no ball yet", {}},
  };
  int ball = 7;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InningsStory::Of(f.scene()).Resume(f.scene(), c.rows);
    f.match().ball = ball;
    ball = ball > 1000 ? 3 : ball * 40;
    const std::string text = InningsCheckpoint::Capture(f.scene());
    EXPECT_EQ(RowsBack(text), c.rows);
    EXPECT_EQ(nlohmann::json::parse(text).dump(), text);
  }
}

// The checkpoint is written straight to text at every ball: it must be the
// very text the JSON library writes for the same object (its members in
// order, the same escapes), whatever the names hold: quotes, backslashes,
// control characters, letters past ASCII.
TEST(InningsCheckpoint, IsWrittenAsTheJsonLibraryWritesTheSameObject) {
  const char* const names[] = {"Plain Name", "Q \"uote\" \\ back/slash", "tab\there\nline\r\b\f\x01\x1f\x7f",
                               "Zo\xc3\xab \xe2\x80\x94 \xf0\x9f\x8f\x8f", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    test::ScoreFixture f;
    f.Innings("ODI", 301);
    MatchState& m = f.match();
    m.rightBatName = name;
    m.leftBatName = std::string(name) + "2";
    m.powerPlay = name;
    m.score = -7;  // a figure as it is, even one no innings has
    ScoreManager& sm = f.sm();
    sm.fow[0] = name;
    sm.fow[9] = "10-300";
    f.prefs.SetInt(keys::BatNoScore(11), 2147483647);
    InningsStory::Of(f.scene()).Resume(f.scene(), {Row(1, name), Row(2, "two")});
    const std::string text = InningsCheckpoint::Capture(f.scene());
    EXPECT_EQ(nlohmann::json::parse(text).dump(), text);
    ASSERT_TRUE(InningsCheckpoint::Read(text).has_value());
  }
}

// The rewarded six is one an innings: an innings that took it before the
// stop does not get it again when it is resumed (the start of the match
// offers it anew); one that did not keeps the offer, and so does a
// checkpoint written before the reward was kept in it.
TEST(InningsCheckpoint, AResumedInningsGetsTheRewardedSixOnlyIfItHadNotTakenIt) {
  const struct {
    const char* what;
    bool takenBefore;
    bool oldCheckpoint;
    bool offeredAfter;
  } cases[] = {
      {"taken before the stop", true, false, false},
      {"not taken", false, false, true},
      {"a checkpoint without the reward", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScoreFixture f;
    f.Innings("T20", 150);
    UIManager::instance(f.scene()).rewardAdButton->interactive = !c.takenBefore;
    std::string state = InningsCheckpoint::Capture(f.scene());
    if (c.oldCheckpoint) {
      const std::string key = c.takenBefore ? ",\"rewardUsed\":true" : ",\"rewardUsed\":false";
      const auto at = state.find(key);
      ASSERT_NE(at, std::string::npos) << state;
      state.erase(at, key.size());
    }
    test::ScoreFixture g;
    g.Innings("T20", 150);
    Widget& reward = *UIManager::instance(g.scene()).rewardAdButton;
    reward.interactive = true;  // as the start of the match leaves it
    ASSERT_TRUE(InningsCheckpoint::Restore(g.scene(), state)) << state;
    EXPECT_EQ(reward.interactive, c.offeredAfter);
  }
}

}  // namespace
}  // namespace fc
