// The house SDK: start, load times, the full-screen panels and their
// countdowns, and the modes of --ads.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/HouseAdsFixture.h"

namespace fc {
namespace {

using Lines = std::vector<std::string>;

/// Records every notification of the SDK, delegates and signals, in order.
struct Recorder {
  // The handlers keep a pointer to this recorder, so it must stay where it was built while the SDK
  // notifies. The tests build it before Initialize, so the start result is recorded too.
  explicit Recorder(HouseAds& ads) {
    ads.SetInitializeDelegate([this](bool ok, const AdError& e) {
      lines.push_back(std::string("init ") + (ok ? "ok" : "failed: " + e.text()));
    });
    ads.SetInterstitialDelegate([this](AdEvent ev, const AdError& e) {
      // The colon and text are left out when the error is empty, so a plain event reads
      // "interstitial Opened".
      lines.push_back(std::string("interstitial ") + AdEventName(ev) + (e.text().empty() ? "" : ": " + e.text()));
    });
    ads.SetRewardedDelegate([this](AdEvent ev, const AdError& e) {
      lines.push_back(std::string("rewarded ") + AdEventName(ev) + (e.text().empty() ? "" : ": " + e.text()));
    });
    ads.SetBannerDelegate([this](AdEvent ev, const AdError& e) {
      lines.push_back(std::string("banner ") + AdEventName(ev) + (e.text().empty() ? "" : ": " + e.text()));
    });
    // The signals go into the same list as the delegate events, so their order relative to each
    // other is checked as well.
    ads.rewardEarned.Subscribe([this] { lines.push_back("signal reward"); });
    ads.interstitialClosed.Subscribe([this] { lines.push_back("signal interstitial closed"); });
  }
  Lines lines;
};

TEST(HouseAds, StartsAfterAMomentAndLoadsBothFullScreenAdsAfterTheLoadTime) {
  test::HouseAdsFixture h;
  Recorder r(*h.ads);
  h.ads->Initialize();
  EXPECT_TRUE(r.lines.empty()) << "the result comes later, from a poll";
  // Thirty frames are enough for the start but not for the load, which must be done by 2.0 s in
  // all.
  h.Seconds(0.5);
  EXPECT_EQ(r.lines, (Lines{"init ok"}));
  EXPECT_FALSE(h.ads->IsInterstitialLoaded());
  h.Seconds(1.5);
  EXPECT_TRUE(h.ads->IsInterstitialLoaded());
  EXPECT_TRUE(h.ads->IsRewardedLoaded());
}

TEST(HouseAds, TheInterstitialCanBeClosedOnlyAfterItsCountdownAndTheNextOneLoads) {
  test::HouseAdsFixture h;
  Recorder r(*h.ads);
  h.ads->Initialize();
  h.Seconds(2.0);
  // The panel appears inside the call, while the Opened notification waits for a later poll. Game
  // code therefore cannot count on hearing it before the call returns.
  h.ads->ShowInterstitial();
  EXPECT_TRUE(h.Visible("adInterstitial"));
  EXPECT_EQ(r.lines, (Lines{"init ok"})) << "nothing is told inside the call";
  // 0.05 s is 3 frames: 0.05 * 60 + 0.5 = 3.5, cut to 3. That is enough for a poll to deliver what
  // is waiting.
  h.Seconds(0.05);
  EXPECT_EQ(r.lines.back(), "interstitial Opened");
  EXPECT_EQ(h.f.ui().Get("adInterstitialCountdown").text, "You can close this in 5");
  EXPECT_FALSE(h.f.ui().Click("adInterstitialClose")) << "no close button during the countdown";
  ASSERT_TRUE(h.f.ui().Click("adInterstitialGet"));
  EXPECT_EQ(h.links.opened, (Lines{"https://store.example.org/store/apps/details?id=org.example.quorbit"}));
  // 5.05 s have passed since the showing, so the countdown from 5 is over and the close button can
  // be clicked.
  h.Seconds(5.0);
  ASSERT_TRUE(h.f.ui().Click("adInterstitialClose"));
  EXPECT_FALSE(h.Visible("adInterstitial"));
  // A showing uses up its ad, so none is loaded until the next load finishes.
  EXPECT_FALSE(h.ads->IsInterstitialLoaded());
  h.Seconds(0.05);
  EXPECT_EQ(r.lines, (Lines{"init ok", "interstitial Opened", "interstitial Closed", "signal interstitial closed"}));
  h.Seconds(1.6);
  EXPECT_TRUE(h.ads->IsInterstitialLoaded()) << "the next ad loads after a showing";
}

TEST(HouseAds, TheRewardedVideoGrantsItsRewardAtTheEndOfItsCountdown) {
  test::HouseAdsFixture h;
  Recorder r(*h.ads);
  h.ads->Initialize();
  h.Seconds(2.0);
  h.ads->ShowRewarded();
  // The countdown is in its last second here: the text says 1 and no reward has been given.
  h.Seconds(7.5);
  EXPECT_EQ(r.lines, (Lines{"init ok", "rewarded Opened"}));
  EXPECT_EQ(h.f.ui().Get("adRewardedCountdown").text, "Reward in 1");
  // 8.1 s after the showing the countdown has ended. The reward comes now, while the panel is
  // still open, and does not wait for the close.
  h.Seconds(0.6);
  EXPECT_EQ(r.lines, (Lines{"init ok", "rewarded Opened", "rewarded Reward", "signal reward"}));
  // Once the reward is granted, the skip button gives way to the close button.
  EXPECT_FALSE(h.Visible("adRewardedSkip"));
  ASSERT_TRUE(h.f.ui().Click("adRewardedClose"));
  h.Seconds(0.05);
  EXPECT_EQ(r.lines.back(), "rewarded Closed");
}

TEST(HouseAds, SkippingTheRewardedVideoClosesItWithoutAReward) {
  test::HouseAdsFixture h;
  Recorder r(*h.ads);
  h.ads->Initialize();
  h.Seconds(2.0);
  h.ads->ShowRewarded();
  h.Seconds(3.0);
  ASSERT_TRUE(h.f.ui().Click("adRewardedSkip"));
  // Runs well past the point where the reward would have come, so a countdown still going after
  // the skip would show up in the lines.
  h.Seconds(10.0);
  EXPECT_EQ(r.lines, (Lines{"init ok", "rewarded Opened", "rewarded Closed"}));
}

// One mode of the SDK with the lines it must report and whether it calls itself enabled.
struct ModeCase {
  AdsMode mode;
  const char* init;
  const char* interstitialShown;
  bool enabled;
};

class HouseAdsModes : public testing::TestWithParam<ModeCase> {};

// Both modes load nothing, but NoFill still starts successfully and stays enabled, while Off fails
// its start.
TEST_P(HouseAdsModes, NoFillAndOffLoadNothingAndSayWhy) {
  const ModeCase& c = GetParam();
  test::HouseAdsFixture h(c.mode);
  Recorder r(*h.ads);
  h.ads->Initialize();
  h.ads->ShowBanner(34);
  h.Seconds(3.0);
  EXPECT_EQ(h.ads->enabled(), c.enabled);
  EXPECT_FALSE(h.ads->IsInterstitialLoaded());
  EXPECT_FALSE(h.ads->IsRewardedLoaded());
  EXPECT_FALSE(h.Visible("adBannerGet"));
  h.ads->ShowInterstitial();
  h.Seconds(0.05);
  EXPECT_FALSE(h.Visible("adInterstitial"));
  // The three lines are the start, one more, and the interstitial's refusal. The middle one is
  // counted but its text is not compared.
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0], c.init);
  EXPECT_EQ(r.lines[2], c.interstitialShown);
}

INSTANTIATE_TEST_SUITE_P(Modes, HouseAdsModes,
                         testing::Values(ModeCase{AdsMode::NoFill, "init ok",
                                                  "interstitial Error: no interstitial loaded", true},
                                         ModeCase{AdsMode::Off, "init failed: ads are turned off",
                                                  "interstitial Error: ads are turned off", false}));

TEST(HouseAds, TheSdksOwnBannerReportsShownAndClosedToTheBannerDelegate) {
  test::HouseAdsFixture h;
  Recorder r(*h.ads);
  h.ads->Initialize();
  h.ads->ShowBanner(8 | 4);  // top, right
  h.Seconds(2.0);
  EXPECT_TRUE(h.Visible("adBannerGet"));
  EXPECT_EQ(h.f.ui().Get("adBanner").style.anchor, Anchor::TopRight);
  h.ads->DismissBanner();
  // The strip vanishes inside the call, but "banner Closed" reaches the delegate only with a later
  // poll.
  EXPECT_FALSE(h.Visible("adBannerGet"));
  h.Seconds(0.05);
  EXPECT_EQ(r.lines, (Lines{"init ok", "banner Opened", "banner Closed"}));
}

TEST(HouseAds, ADestroyedViewRaisesNothingAndTheNewestViewOnShowIsDrawn) {
  test::HouseAdsFixture h;
  h.ads->Initialize();
  h.Seconds(0.5);
  // 16 | 2 = 18 puts this view in the middle, and 32 | 2 = 34 puts the next one at the bottom
  // centre, so the anchor tells which of the two is drawn.
  auto big = h.ads->CreateBannerView(AdSize::MediumRectangle, 16 | 2);
  auto small = h.ads->CreateBannerView(AdSize::Standard, 32 | 2);
  int loaded = 0;
  big->loaded.Subscribe([&] { ++loaded; });
  big->LoadAd();
  small->LoadAd();
  // Both loads finish in this time, so the choice between the views rests on their age alone.
  h.Seconds(1.6);
  EXPECT_EQ(h.f.ui().Get("adBanner").style.anchor, Anchor::Banner) << "the newest view, at the bottom, is drawn";
  // The older view takes over inside the call, with no frame in between.
  small->Destroy();
  EXPECT_EQ(h.f.ui().Get("adBanner").style.anchor, Anchor::Center) << "then the one in the middle";
  EXPECT_EQ(loaded, 1);
  auto late = h.ads->CreateBannerView(AdSize::Standard, 34);
  late->LoadAd();
  late->Destroy();  // before its load comes due
  h.Seconds(2.0);
  // Only `big` is left: `small` and `late` were destroyed, and the pending load did not bring
  // `late` back.
  EXPECT_EQ(h.ads->bannerViewCount(), 1u);
  ASSERT_TRUE(h.f.ui().Click("adBannerGet"));
  EXPECT_EQ(h.links.opened.size(), 1u) << "a click on the banner opens the other game's page";
}

}  // namespace
}  // namespace fc
