// Where the interstitials go: between innings only, at most one every
// three minutes of play.
#include <gtest/gtest.h>

#include "ads/AdBreakSchedule.h"
#include "ads/FakeAdsSdk.h"
#include "ads/InterstitialAtBreaks.h"
#include "match/MatchState.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

class AdBreakScheduleTest : public testing::Test {
 protected:
  void SetUp() override {
    f.scene().services().ads = &sdk;
    sdk.interstitialLoaded = true;
    auto& breakObject = f.scene().CreateObject("AdBreak");
    breakObject.SetShown(false);
    auto& schedule = f.scene().CreateObject("Ads").Attach<AdBreakSchedule>();
    schedule.breakObject = &breakObject;
    schedule.interstitial = &breakObject.Attach<InterstitialAtBreaks>();
    f.Frames(1);
  }
  /// Plays `seconds` of an innings (the clock running), then ends it.
  void Innings(double seconds) {
    MatchState::Of(f.scene()).gameResult = "";
    f.scene().clock().Run();
    f.Frames(static_cast<int>(seconds * 60.0));
    MatchState::Of(f.scene()).ball = 30;
    MatchState::Of(f.scene()).gameResult = "Lost";
    f.Frames(2);
    sdk.interstitialClosed.Raise();  // the player closes whatever showed
  }
  std::size_t Shown() const { return sdk.calls.size(); }

  test::FakeAdsSdk sdk;
  test::SceneFixture f;
};

TEST_F(AdBreakScheduleTest, OnlyAfterAResultAndAtMostOnceEveryThreeMinutesOfPlay) {
  struct Step {
    double playSeconds;
    std::size_t shownAfter;
  };
  // Play counts from the start: a first short innings shows nothing; the
  // innings that passes three minutes shows one; the next short one none.
  const Step steps[] = {{60.0, 0}, {125.0, 1}, {100.0, 1}, {85.0, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.playSeconds);
    Innings(s.playSeconds);
    EXPECT_EQ(Shown(), s.shownAfter);
  }
}

TEST_F(AdBreakScheduleTest, NoBreakDuringAnInningsAndTheMenuDoesNotCountAsPlay) {
  f.scene().clock().Stop();  // the menu
  f.Frames(200 * 60);
  f.scene().clock().Run();
  for (int ball = 1; ball <= 300; ++ball) {
    MatchState::Of(f.scene()).ball = ball;
    f.Frames(60);  // five minutes of play in all
  }
  EXPECT_EQ(Shown(), 0u) << "no interstitial while an innings is played";
  MatchState::Of(f.scene()).gameResult = "Won";
  f.Frames(2);
  EXPECT_EQ(Shown(), 1u);
  EXPECT_EQ(f.scene().clock().scale, 0.0f);
}

}  // namespace
}  // namespace fc
