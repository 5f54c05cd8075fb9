// One banner view a Banner object, its alignment and size, and its lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/Banner.h"
#include "ads/FakeAdsSdk.h"
#include "ads/HouseAdsFixture.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using Lines = std::vector<std::string>;

// The expected flags are the sum of one vertical and one horizontal value: top 8, centre 16,
// bottom 32, and left 1, centre 2, right 4. Bottom right is therefore 32 + 4 = 36, and top left 8
// + 1 = 9.
TEST(BannerFlags, EveryAlignmentIsOneHorizontalFlagOrOneVertical) {
  using V = Banner::Vertical;
  using H = Banner::Horizontal;
  struct Case {
    V v;
    H h;
    int flags;
  } cases[] = {{V::BannerTop, H::BannerHorizontalCenter, 10},
               {V::BannerTop, H::BannerLeft, 9},
               {V::BannerTop, H::BannerRight, 12},
               {V::BannerBottom, H::BannerHorizontalCenter, 34},
               {V::BannerBottom, H::BannerLeft, 33},
               {V::BannerBottom, H::BannerRight, 36},
               {V::BannerVerticalCenter, H::BannerHorizontalCenter, 18},
               {V::BannerVerticalCenter, H::BannerLeft, 17},
               {V::BannerVerticalCenter, H::BannerRight, 20}};
  // The failure message prints both enum values, since the loop would not otherwise tell which row
  // failed.
  for (const Case& c : cases)
    EXPECT_EQ(Banner::AlignmentFlags(c.v, c.h), c.flags) << static_cast<int>(c.v) << "," << static_cast<int>(c.h);
  EXPECT_EQ(Banner::SdkSize(Banner::BannerSize::IABMediumRectangle), AdSize::MediumRectangle);
  EXPECT_EQ(Banner::SdkSize(Banner::BannerSize::SmartBanner), AdSize::Smart);
}

// Starts one Banner on the fake SDK. The one frame in SetUp already counts towards the banner's
// own two-second wait.
class BannerWithFake : public testing::Test {
 protected:
  void SetUp() override {
    f.scene().services().ads = &sdk;
    object = &f.scene().CreateObject("Banner");
    banner = &object->Attach<Banner>();
    f.Frames(1);
  }
  test::FakeAdsSdk sdk;
  test::SceneFixture f;
  SceneObject* object = nullptr;
  Banner* banner = nullptr;
};

TEST_F(BannerWithFake, TheDefaultBannerComesTwoGameSecondsAfterTheStartAtTheBottomCentre) {
  // With SetUp's frame this makes 111 frames of 1/60 s, or 1.85 s, just short of two seconds.
  f.Frames(110);
  EXPECT_TRUE(sdk.views.empty()) << "not before two seconds";
  f.scene().clock().scale = 0.0f;
  // A full second of frames at scale 0. If the wait ran on real time, it would end here at 2.85 s.
  f.Frames(60);
  EXPECT_TRUE(sdk.views.empty()) << "a stopped game waits";
  f.scene().clock().scale = 1.0f;
  // Game time is now 111 + 15 = 126 frames, or 2.1 s, so the wait is over and one view exists.
  f.Frames(15);
  ASSERT_EQ(sdk.views.size(), 1u);
  // 34 is 32 for the bottom plus 2 for the horizontal centre.
  EXPECT_EQ(sdk.views[0]->alignment, 34);
  EXPECT_EQ(sdk.views[0]->size, AdSize::Standard);
  EXPECT_EQ(sdk.views[0]->placement, "") << "no placement unless the scene gives one";
  EXPECT_EQ(sdk.views[0]->loads, 1);
}

// Only SetUp's frame has run, so the banner's own view has not been made yet and `bannerAdView` is
// null. The three calls must accept that without logging or creating a view.
TEST_F(BannerWithFake, HideShowOrDestroyBeforeAViewExistsDoNothing) {
  banner->HideBanner();
  banner->ShowBannerr();
  banner->DestroyBanner();
  EXPECT_TRUE(sdk.views.empty());
  EXPECT_EQ(banner->bannerAdView, nullptr);
  EXPECT_TRUE(f.log.lines.empty());
}

TEST_F(BannerWithFake, EachViewNotificationWritesItsLineAndRaisesItsEvent) {
  banner->PlacementID = "menu-bottom";
  // A direct call makes the view at once, without the two-second wait. The placement is set first
  // because the view is given it during this call.
  banner->ShowBanner();
  // `at` throws when no view was made, so the test fails cleanly where an index would read past
  // the end.
  auto& v = *sdk.views.at(0);
  EXPECT_EQ(v.placement, "menu-bottom");
  Lines events;
  banner->OnBannerLoaded.Subscribe([&] { events.push_back("loaded"); });
  banner->OnBannerFailedToLoaded.Subscribe([&] { events.push_back("failed to load"); });
  banner->OnBannerOpen.Subscribe([&] { events.push_back("open"); });
  banner->OnBannerFailToOpen.Subscribe([&] { events.push_back("fail to open"); });
  banner->OnBannerClosed.Subscribe([&] { events.push_back("closed"); });
  // The fake ties no state to its signals, so they can be raised in an order a real ad would not
  // follow. Each must give its own line and event independently of the others.
  v.failedToLoad.Raise(AdError{1, "no fill"});
  v.loaded.Raise();
  v.opened.Raise();
  v.failedToOpen.Raise(AdError{2, "not loaded"});
  v.closed.Raise();
  EXPECT_EQ(f.log.lines,
            (Lines{"[HouseAds] BannerV2 ad failed to load with error code: no fill", "[HouseAds] BannerV2 ad loaded",
                   "[HouseAds] BannerV2 ad opened", "[HouseAds] BannerV2 ad failed to load with error code: not loaded",
                   "[HouseAds] BannerV2 ad closed"}));
  EXPECT_EQ(events, (Lines{"failed to load", "loaded", "open", "fail to open", "closed"}));
}

TEST_F(BannerWithFake, AReplacedOrLeftViewNoLongerReachesTheObject) {
  banner->ShowBanner();
  banner->ShowBanner();
  // The fake's list shares ownership of its views, so the replaced one is still there and can be
  // raised below.
  ASSERT_EQ(sdk.views.size(), 2u);
  EXPECT_TRUE(sdk.views[0]->gone) << "the first view is destroyed when replaced";
  sdk.views[0]->loaded.Raise();
  EXPECT_TRUE(f.log.lines.empty()) << "the replaced view's handlers were taken off";
  f.scene().Remove(*object);  // bannerOnAllScenes: the banner stays
  f.Frames(1);
  // The view stays on the screen after its object has gone, so its handlers must be taken off
  // separately from destroying it.
  EXPECT_FALSE(sdk.views[1]->gone);
  sdk.views[1]->loaded.Raise();  // would reach a removed object (ASan) if still subscribed
  EXPECT_TRUE(f.log.lines.empty());
}

// The counterpart of the default above: with the flag cleared, removing the object destroys the
// view too.
TEST_F(BannerWithFake, WithoutBannerOnAllScenesTheViewGoesWithTheObject) {
  banner->bannerOnAllScenes = false;
  banner->ShowBanner();
  f.scene().Remove(*object);
  f.Frames(1);
  EXPECT_TRUE(sdk.views.at(0)->gone);
}

TEST(BannerWithHouseAds, ShowBannerTwiceLeavesOneViewOnTheScreen) {
  test::HouseAdsFixture h;
  h.ads->Initialize();
  auto& banner = h.f.scene().CreateObject("Banner").Attach<Banner>();
  // At 2.1 s the first view exists but has not finished loading. The two calls below replace it,
  // then replace its successor.
  h.Seconds(2.1);  // its own ShowBanner has run
  banner.ShowBanner();
  banner.ShowBanner();
  h.Seconds(2.0);
  EXPECT_EQ(h.ads->bannerViewCount(), 1u);
  EXPECT_TRUE(h.Visible("adBannerGet"));
  EXPECT_EQ(h.f.ui().Get("adBanner").style.anchor, Anchor::Banner)
      << "the default banner takes the window's banner strip";
  banner.HideBanner();
  h.Seconds(0.1);
  EXPECT_FALSE(h.Visible("adBannerGet"));
  // Shows the hidden view again and does not make a new one, so it is visible without a further
  // frame or load.
  banner.ShowBannerr();
  EXPECT_TRUE(h.Visible("adBannerGet"));
  banner.DestroyBanner();
  h.Seconds(0.1);
  EXPECT_EQ(h.ads->bannerViewCount(), 0u);
  EXPECT_FALSE(h.Visible("adBannerGet"));
  // The view's own lines: loaded once (the first view was replaced before it loaded).
  int loaded = 0;
  // Each comparison adds 1 when the line matches, which makes the sum a count.
  for (auto& l : h.f.log.lines) loaded += l == "[HouseAds] BannerV2 ad loaded";
  EXPECT_EQ(loaded, 1);
}

// Covers both failures of a view with nothing to show: the load that finds no ad, and the later
// attempt to open it.
TEST(BannerWithHouseAds, NoFillFailsTheLoadWithTheSdksErrorText) {
  test::HouseAdsFixture h(AdsMode::NoFill);
  h.ads->Initialize();
  auto& banner = h.f.scene().CreateObject("Banner").Attach<Banner>();
  bool failed = false;
  banner.OnBannerFailedToLoaded.Subscribe([&] { failed = true; });
  // Long enough for the banner's two-second wait and the load after it, which is where the failure
  // is reported.
  h.Seconds(4.0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(
      h.f.log.lines,
      (std::vector<std::string>{"[HouseAds] BannerV2 ad failed to load with error code: no ad to show (no fill)"}));
  EXPECT_FALSE(h.Visible("adBannerGet"));
  banner.ShowBannerr();  // a view without an ad cannot open
  h.Seconds(0.1);
  // The error text comes from the SDK and arrives with a later frame, hence the short wait before
  // the newest line is read.
  EXPECT_EQ(h.f.log.lines.back(), "[HouseAds] BannerV2 ad failed to load with error code: the banner has no ad loaded");
}

}  // namespace
}  // namespace fc
