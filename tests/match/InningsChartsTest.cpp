#include "match/InningsCharts.h"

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

}  // namespace
}  // namespace fc
