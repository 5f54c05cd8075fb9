#include "engine/InningsCharts.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

BallRow Row(int ball, const char* contact, int runs, int score, bool wicket = false) {
  BallRow r;
  r.ball = ball;
  r.contact = contact;
  r.runs = runs;
  r.score = score;
  r.wicket = wicket;
  return r;
}

// A wide before the first ball belongs to the first over; the seventh ball
// opens the second; an over's wickets are counted, and a ball that counts
// no ball (a wide after ball 6) stays in the over it follows.
TEST(InningsCharts, TheWormAndTheManhattanFollowTheBallRows) {
  const std::vector<BallRow> rows = {
      Row(0, "wide", 1, 1),          Row(1, "four", 4, 5),          Row(2, "caught", 0, 5, true), Row(3, "one", 1, 6),
      Row(4, "dot", 0, 6),           Row(5, "six", 6, 12),          Row(6, "two", 2, 14),         Row(6, "wide", 1, 15),
      Row(7, "bowled", 0, 15, true), Row(8, "bowled", 0, 15, true),
  };
  const InningsCharts c = InningsCharts::Of(rows, 120);
  EXPECT_EQ(c.WormText(), "target 120: 0:1 1:5 2:5w 3:6 4:6 5:12 6:14 6:15 7:15w 8:15w");
  EXPECT_EQ(c.ManhattanText(), "1:15w1 2:0w2");
  EXPECT_EQ(InningsCharts::Of({}, 50).WormText(), "target 50:");
  EXPECT_EQ(InningsCharts::Of({}, 50).ManhattanText(), "");
}

// What the window and the share card draw is the series read back from the
// text a script prints: the same points and overs, and nothing from a text
// that is not a series.
TEST(InningsCharts, TheTextReadsBackAsTheSameSeries) {
  const std::vector<BallRow> rows = {Row(0, "wide", 1, 1), Row(1, "four", 4, 5), Row(2, "caught", 0, 5, true),
                                     Row(7, "six", 6, 11), Row(8, "bowled", 0, 11, true)};
  const InningsCharts c = InningsCharts::Of(rows, 96);
  const auto worm = InningsCharts::ReadWorm(c.WormText());
  ASSERT_TRUE(worm);
  EXPECT_EQ(worm->target, 96);
  EXPECT_EQ(worm->worm, c.worm);
  const auto manhattan = InningsCharts::ReadManhattan(c.ManhattanText());
  ASSERT_TRUE(manhattan);
  EXPECT_EQ(manhattan->overs, c.overs);
  EXPECT_TRUE(InningsCharts::ReadManhattan(""));
  EXPECT_TRUE(InningsCharts::ReadWorm("target 50:"));
  for (const char* bad :
       {"", "target", "target x:", "target 5: 1:2x", "target 5: 1:-2", "target 5: 1:2w3", "target 5:1:2"})
    EXPECT_FALSE(InningsCharts::ReadWorm(bad)) << bad;
  for (const char* bad : {"1:2  2:3", "2:4", "1:2 1:3", "1:2w", "1:x", "target 5:"})
    EXPECT_FALSE(InningsCharts::ReadManhattan(bad)) << bad;
}

}  // namespace
}  // namespace fc
