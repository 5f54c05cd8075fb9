// The scorecard adds up: the batsmen's rows and the extras make the total.
#include <string>

#include <gtest/gtest.h>

#include "ads/OutreachScene.h"
#include "screens/UIManager.h"

namespace fc {
namespace {

TEST(ExtrasJourney, TheBatsmenAndTheExtrasMakeTheTotal) {
  test::OutreachScene s(AdsMode::Off);
  s.StartT20();
  s.f.Frames(1);
  ScoreManager& sm = ScoreManager::instance(s.f.scene());
  struct Event {
    int right, left, total;  // runs credited to each batsman, and to the total
  };
  // A four off the right bat, a wide, a two off the left, a bumper's one and
  // a six of a ball no bat touched.
  const Event events[] = {{4, 0, 4}, {0, 0, 1}, {0, 2, 2}, {0, 0, 1}, {0, 0, 6}};
  for (const Event& e : events) {
    if (e.right) sm.AddScoreRightBat(e.right);
    if (e.left) sm.AddScoreLeftBat(e.left);
    sm.AddScore(e.total);
  }
  for (int i = 0; i < 120; ++i) sm.AddBall(1);  // the innings ends and the card is written
  s.f.Frames(2);
  const UIManager& ui = UIManager::instance(s.f.scene());
  int batsmen = 0;
  for (int n = 1; n <= 11; ++n) batsmen += std::stoi(ui.Batrun[static_cast<std::size_t>(n - 1)]->text);
  EXPECT_EQ(batsmen, 6);
  EXPECT_EQ(ui.extrasName->text, "Extras");
  EXPECT_EQ(ui.extrasRuns->text, "8");
  EXPECT_EQ(batsmen + std::stoi(ui.extrasRuns->text), MatchState::Of(s.f.scene()).score);

  ASSERT_TRUE(s.f.ui().Click("newGameButton"));
  s.StartT20();
  s.f.Frames(1);
  EXPECT_EQ(ui.extrasRuns->text, "0") << "a new innings starts without extras";
}

}  // namespace
}  // namespace fc
