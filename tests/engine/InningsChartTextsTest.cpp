#include "engine/InningsChartTexts.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/InningsCharts.h"

namespace fc {
namespace {

// Ball by ball, the kept texts are the ones made from all the rows so far:
// innings with wides before the first ball, overs with no row (a jump of
// balls), a ball that falls in an earlier over than the last one, wickets,
// a target revised halfway, and a reset onto rows of another innings.
TEST(InningsChartTexts, EveryBallGivesTheTextsOfAllTheRows) {
  std::mt19937 random(7);
  for (int innings = 0; innings < 40; ++innings) {
    std::vector<BallRow> rows;
    int target = 100 + innings;
    InningsChartTexts texts;
    texts.Reset(rows, target);
    int ball = innings % 3 == 0 ? 0 : 1, score = 0, wickets = 0;
    for (int n = 0; n < 150; ++n) {
      BallRow r;
      const int step = static_cast<int>(random() % 10);
      ball += step < 2 ? 0 : step == 9 ? 7 : 1;
      r.ball = (innings % 5 == 0 && n % 37 == 36) ? ball - 8 : ball;  // now and then an earlier over
      r.runs = static_cast<int>(random() % 7);
      r.wicket = random() % 9 == 0;
      score += r.runs;
      wickets += r.wicket ? 1 : 0;
      r.score = score;
      r.wickets = wickets;
      if (n == 75 && innings % 2 == 1) target += 9;
      rows.push_back(r);
      texts.Add(r, target);
      const InningsCharts all = InningsCharts::Of(rows, target);
      ASSERT_EQ(texts.worm(), all.WormText()) << "innings " << innings << " row " << n;
      ASSERT_EQ(texts.manhattan(), all.ManhattanText()) << "innings " << innings << " row " << n;
    }
    // A resumed innings starts from its rows.
    rows.resize(rows.size() / 3);
    texts.Reset(rows, 77);
    EXPECT_EQ(texts.worm(), InningsCharts::Of(rows, 77).WormText());
    EXPECT_EQ(texts.manhattan(), InningsCharts::Of(rows, 77).ManhattanText());
  }
  InningsChartTexts empty;
  empty.Reset({}, 50);
  EXPECT_EQ(empty.worm(), "target 50:");
  EXPECT_EQ(empty.manhattan(), "");
}

}  // namespace
}  // namespace fc
