// The SDK's start and the four delegates' log lines, event code by event code.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/FakeAdsSdk.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using Lines = std::vector<std::string>;

// The scene holds a pointer to `sdk`, so `sdk` is declared before `f`: members are destroyed in
// reverse order, and the scene goes first.
class AdsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The SDK has to be in the services before the manager runs its first frame, because that is
    // where it looks for one.
    f.scene().services().ads = &sdk;
    manager = &f.scene().CreateObject("Ads").Attach<AdsManager>();
    f.Frames(1);
  }
  test::FakeAdsSdk sdk;
  test::SceneFixture f;
  AdsManager* manager = nullptr;
};

// The delegate lines hold a line break; the log writes it as "\n", so one
// call stays one line.
TEST_F(AdsManagerTest, StartInstallsTheFourDelegatesThenInitialises) {
  // The order matters: Initialize comes last, so the delegates are in place before the SDK can
  // report a result. SetUp's single frame has already made these five calls.
  EXPECT_EQ(sdk.calls, (Lines{"SetInitializeDelegate", "SetBannerDelegate", "SetInterstitialDelegate",
                              "SetRewardedDelegate", "Initialize"}));
  // The fake's Initialize only records the call, so the test delivers the result itself through
  // the stored delegate. An empty error leaves nothing after the line break.
  sdk.init(true, {});
  sdk.init(false, AdError{3, "not started"});
  // In these literals "\\n" is a backslash followed by the letter n, two characters, not a real
  // line break.
  EXPECT_EQ(f.log.lines, (Lines{"[HouseAds] InitializeDelegate, success:True, error: \\n",
                                "[HouseAds] InitializeDelegate, success:False, error: \\nnot started"}));
}

struct DelegateCase {
  const char* delegate;  // "banner", "interstitial", "rewarded"
  AdEvent event;
  Lines lines;
};

// Takes the started manager and the fake SDK from the fixture and adds one table row per run.
class DelegateLines : public AdsManagerTest, public testing::WithParamInterface<DelegateCase> {};

TEST_P(DelegateLines, EachEventCodeWritesItsLinesInOrder) {
  const DelegateCase& c = GetParam();
  // Each case gets the same error, even those that are no failure. This shows that the first line
  // carries the error text for each code, while of the second lines only the Error ones repeat it.
  const AdError error{7, "timed out"};
  const std::string d = c.delegate;
  // All three members have the same type, so the choice yields a reference to the stored delegate
  // and not a copy. A name other than "banner" or "interstitial" picks the rewarded one.
  auto& delegate = d == "banner" ? sdk.banner : d == "interstitial" ? sdk.interstitial : sdk.rewarded;
  delegate(c.event, error);
  // The whole log is compared, so an extra line fails as well: a banner's Reward must write its
  // first line and no second one.
  EXPECT_EQ(f.log.lines, c.lines);
}

// A code with no name of its own, for the fallback: the line says "Unknown" and no second line
// follows.
const AdEvent kUnknown = static_cast<AdEvent>(1003);

// The texts are compared letter by letter, so a change to the manager's log wording has to be made
// here too.
INSTANTIATE_TEST_SUITE_P(
    Codes, DelegateLines,
    testing::Values(
        DelegateCase{"banner",
                     AdEvent::Error,
                     {"[HouseAds] BannerdDelegate:Error\\ntimed out", "[HouseAds] Banner ad error, timed out"}},
        DelegateCase{"banner",
                     AdEvent::Opened,
                     {"[HouseAds] BannerdDelegate:Opened\\ntimed out", "[HouseAds] Banner ad has been shown."}},
        DelegateCase{"banner",
                     AdEvent::Closed,
                     {"[HouseAds] BannerdDelegate:Closed\\ntimed out", "[HouseAds] Banner ad has been closed."}},
        DelegateCase{"banner", AdEvent::Reward, {"[HouseAds] BannerdDelegate:Reward\\ntimed out"}},
        DelegateCase{
            "interstitial",
            AdEvent::Error,
            {"[HouseAds] InterstitialAdDelegate:Error\\ntimed out", "[HouseAds] Interstital ad error, timed out"}},
        DelegateCase{
            "interstitial",
            AdEvent::Opened,
            {"[HouseAds] InterstitialAdDelegate:Opened\\ntimed out", "[HouseAds] Interstital ad has been shown."}},
        DelegateCase{
            "interstitial",
            AdEvent::Closed,
            {"[HouseAds] InterstitialAdDelegate:Closed\\ntimed out", "[HouseAds] Interstital ad has been closed."}},
        DelegateCase{"interstitial", AdEvent::Reward, {"[HouseAds] InterstitialAdDelegate:Reward\\ntimed out"}},
        DelegateCase{
            "rewarded",
            AdEvent::Opened,
            {"[HouseAds] RewardVideoDelegate:Opened\\ntimed out", "[HouseAds] Reward video ad has shown successful."}},
        DelegateCase{
            "rewarded",
            AdEvent::Closed,
            {"[HouseAds] RewardVideoDelegate:Closed\\ntimed out", "[HouseAds] Reward video ad has been closed."}},
        DelegateCase{"rewarded",
                     AdEvent::Reward,
                     {"[HouseAds] RewardVideoDelegate:Reward\\ntimed out",
                      "[HouseAds] Reward video ad reward, give rewards to the player."}},
        DelegateCase{
            "rewarded",
            AdEvent::Error,
            {"[HouseAds] RewardVideoDelegate:Error\\ntimed out", "[HouseAds] Reward video ad error, timed out"}},
        DelegateCase{"rewarded", kUnknown, {"[HouseAds] RewardVideoDelegate:Unknown\\ntimed out"}}));

TEST_F(AdsManagerTest, ShowOperationsShowWhatIsLoadedAndLogWhatIsNot) {
  // Drops the five calls of the start, so that the empty check below speaks only of the show
  // operations.
  sdk.calls.clear();
  manager->ShowInterstitial();
  manager->ShowRewarded();
  EXPECT_EQ(f.log.lines, (Lines{"[HouseAds] Interstitial ad has not been cached.",
                                "[HouseAds] Reward video ad has not been cached."}));
  EXPECT_TRUE(sdk.calls.empty()) << "nothing shown without an ad";
  sdk.interstitialLoaded = sdk.rewardedLoaded = true;
  manager->ShowInterstitial();
  manager->ShowRewarded();
  manager->ShowBanner();
  manager->HideBanner();
  // The quotes enclose an empty placement. The banner is asked for with 34, the same flags as
  // bottom and horizontal centre in the Banner tests.
  EXPECT_EQ(sdk.calls, (Lines{"ShowInterstitial ''", "ShowRewarded ''", "ShowBanner 34", "DismissBanner"}));
  // Still the two lines from before: showing a loaded ad, or showing and hiding the banner, adds
  // none.
  EXPECT_EQ(f.log.lines.size(), 2u);
}

// With no SDK given to the scene, the banner call is silent and the interstitial one logs the same
// line as an ad that is not loaded.
TEST(AdsManagerWithoutSdk, StartsAndShowsNothing) {
  test::SceneFixture f;
  auto& m = f.scene().CreateObject("Ads").Attach<AdsManager>();
  f.Frames(1);
  m.ShowBanner();
  m.ShowInterstitial();
  EXPECT_EQ(f.log.lines, (Lines{"[HouseAds] Interstitial ad has not been cached."}));
}

}  // namespace
}  // namespace fc
