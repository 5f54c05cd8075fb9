// A break in play: the game stops for the interstitial and goes on once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/FakeAdsSdk.h"
#include "ads/InterstitialAtBreaks.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using Lines = std::vector<std::string>;

// Showing `object` is what starts a break, so the fixture hides it before attaching the component.
// Otherwise a cycle could begin before a test has set its flags.
class InterstitialTest : public testing::Test {
 protected:
  void SetUp() override {
    f.scene().services().ads = &sdk;
    object = &f.scene().CreateObject("Break");
    object->SetShown(false);
    ad = &object->Attach<InterstitialAtBreaks>();
    ad->OnInterstitialAdOpened.Subscribe([this] { events.push_back("opened"); });
    ad->OnInterstitialAdClosed.Subscribe([this] { events.push_back("closed"); });
    ad->OnInterstitialAdError.Subscribe([this] { events.push_back("error"); });
    f.Frames(1);
  }
  // Adds up the handlers on the three SDK signals a break uses. During a cycle the sum is 3,
  // outside one it is 0.
  std::size_t Subscribers() const {
    return sdk.interstitialOpened.size() + sdk.interstitialClosed.size() + sdk.interstitialFailed.size();
  }
  float Scale() { return f.scene().clock().scale; }

  test::FakeAdsSdk sdk;
  test::SceneFixture f;
  SceneObject* object = nullptr;
  InterstitialAtBreaks* ad = nullptr;
  Lines events;
};

// With no ad there is no notification to resume the game later, so the clock must not be stopped
// and no handler may stay on.
TEST_F(InterstitialTest, NothingLoadedLeavesTheGameRunningAndTheHandlersOff) {
  object->SetShown(true);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(Subscribers(), 0u);
  EXPECT_FALSE(ad->subscribed());
  EXPECT_EQ(f.log.lines, (Lines{"[HouseAds] Interstitial ad has not been cached."}));
  EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(InterstitialTest, ALoadedAdStopsTheGameUntilItCloses) {
  sdk.interstitialLoaded = true;
  ad->placementID = "innings-break";
  object->SetShown(true);
  // No frame has run since the object was shown: the stop, the subscriptions and the request to
  // the SDK happen inside SetShown.
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_EQ(Subscribers(), 3u);
  EXPECT_EQ(sdk.calls, (Lines{"ShowInterstitial 'innings-break'"}));
  sdk.interstitialOpened.Raise();
  f.Frames(30);
  EXPECT_EQ(Scale(), 0.0f) << "stopped while the ad is up";
  // Closing ends the cycle: the clock runs again and the handlers come off in the same call.
  sdk.interstitialClosed.Raise();
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(Subscribers(), 0u);
  EXPECT_EQ(f.log.lines, (Lines{"[HouseAds] Interstitial ad opened", "[HouseAds] Interstitial ad closed"}));
  EXPECT_EQ(events, (Lines{"opened", "closed"}));
}

TEST_F(InterstitialTest, AnErrorAfterShowingResumesTheGameExactlyOnce) {
  sdk.interstitialLoaded = true;
  object->SetShown(true);
  sdk.interstitialOpened.Raise();
  sdk.interstitialFailed.Raise(AdError{5, "the video broke"});
  EXPECT_EQ(Scale(), 1.0f);
  f.scene().clock().scale = 0.0f;  // the player pauses afterwards
  // The first failure took the handlers off, so these two notifications reach nobody, and the
  // scale of 0 set by the player stays.
  sdk.interstitialFailed.Raise(AdError{5, "the video broke"});
  sdk.interstitialClosed.Raise();
  EXPECT_EQ(Scale(), 0.0f) << "a late notification must not resume the game again";
  EXPECT_EQ(f.log.lines,
            (Lines{"[HouseAds] Interstitial ad opened", "[HouseAds] Interstitial ad error - the video broke"}));
  EXPECT_EQ(events, (Lines{"opened", "error"}));
}

TEST_F(InterstitialTest, EachShowingIsOneCycleAndRemovalTakesTheHandlersOff) {
  sdk.interstitialLoaded = true;
  object->SetShown(true);
  object->SetShown(false);  // hidden during the cycle: the game stays stopped
  EXPECT_EQ(Scale(), 0.0f);
  // The cycle depends on the ad and not on the object being visible, so closing still resumes the
  // game while the object is hidden.
  sdk.interstitialClosed.Raise();
  EXPECT_EQ(Scale(), 1.0f);
  object->SetShown(true);
  // The fake leaves its loaded flag set after a showing, so the second one needs no reload.
  EXPECT_EQ(sdk.calls.size(), 2u) << "a second showing shows a second ad";
  EXPECT_EQ(Subscribers(), 3u);
  // Removed in the middle of the second cycle: the handlers must go with the object, or a later
  // signal would reach a component that is gone.
  f.scene().Remove(*object);
  f.Frames(1);
  EXPECT_EQ(Subscribers(), 0u);
}

TEST_F(InterstitialTest, InvokeeRunsItsActionAfterRealSecondsWhateverTheTimeScale) {
  int ran = 0;
  f.scene().clock().scale = 0.0f;
  ad->StartRoutine(ad->Invokee([&] { ++ran; }, 0.5f));
  // 20 frames are about 0.33 s, short of the 0.5 s asked for. The 15 below bring it to 35 frames,
  // about 0.58 s.
  f.Frames(20);
  EXPECT_EQ(ran, 0);
  f.Frames(15);
  EXPECT_EQ(ran, 1);
  ad->StartRoutine(ad->Invokee({}, 0.1f));  // no action: nothing to run
  // 10 frames are about 0.17 s, past the 0.1 s delay, so the routine has reached its empty action
  // and ended without harm.
  f.Frames(10);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace fc
