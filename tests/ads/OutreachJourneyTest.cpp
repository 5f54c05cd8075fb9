// A player's walk through the ads, links and share of the built game.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <stb_image.h>

#include "ads/AdBreakSchedule.h"
#include "ads/OutreachScene.h"
#include "screens/PauseScript.h"

namespace fc {
namespace {

using test::OutreachScene;

// The clock's scale is followed all the way: 0 from the press until after the video is closed, and
// 1 again once Resume has counted down. Reading the score at each stage catches a reward that
// comes early or twice.
TEST(RewardedSix, TheVideosRewardAddsSixRunsAndNoBallAndTheGameWaitsForThePlayer) {
  OutreachScene s;
  s.Seconds(2.0);  // on the menu while the SDK starts and loads
  s.StartT20();
  s.f.Frames(1);
  const int score = MatchState::Of(s.f.scene()).score, balls = MatchState::Of(s.f.scene()).ball;
  ASSERT_TRUE(s.f.ui().Click("rewardAdButton"));
  s.f.Frames(1);
  EXPECT_TRUE(s.Visible("adRewarded"));
  EXPECT_EQ(s.f.scene().clock().scale, 0.0f) << "the game stands still while the video plays";
  // Two presses, so that a second Escape, which could undo what the first did, is covered too. The
  // release in between makes the second pass a new press.
  for (int i = 0; i < 2; ++i) {  // Escape behind the video resumes nothing
    s.f.scene().input().PressKey(KeyName::Escape);
    s.f.Frames(1);
    s.f.scene().input().ReleaseKey(KeyName::Escape);
    s.Seconds(1.0);
    EXPECT_EQ(s.f.scene().clock().scale, 0.0f);
  }
  EXPECT_EQ(MatchState::Of(s.f.scene()).ball, balls);
  EXPECT_EQ(MatchState::Of(s.f.scene()).score, score) << "nothing before the reward notification";
  // About two seconds have run since the press (123 frames); these 480 frames make it about ten,
  // by which time the reward must have come.
  s.Seconds(8.0);
  EXPECT_EQ(MatchState::Of(s.f.scene()).score, score + 6);
  EXPECT_EQ(MatchState::Of(s.f.scene()).ball, balls) << "a rewarded six is no ball";
  EXPECT_TRUE(s.Logged("Ad watched - +6 Runs"));
  ASSERT_TRUE(s.f.ui().Click("adRewardedClose"));
  s.Seconds(1.0);
  EXPECT_EQ(s.f.scene().clock().scale, 0.0f) << "stopped until the player resumes";
  EXPECT_TRUE(s.Visible("resumeButton"));
  EXPECT_FALSE(s.f.ui().Click("rewardAdButton")) << "one rewarded six an innings";
  ASSERT_TRUE(s.f.ui().Click("resumeButton"));
  s.Seconds(2.0);  // "3, 2, 1"
  EXPECT_EQ(s.f.scene().clock().scale, 1.0f);
  EXPECT_EQ(MatchState::Of(s.f.scene()).score, score + 6) << "six once";
}

TEST(RewardedSix, ASkippedVideoGrantsNothingAndTheOfferStays) {
  OutreachScene s;
  s.Seconds(2.0);
  s.StartT20();
  s.f.Frames(1);
  const int score = MatchState::Of(s.f.scene()).score;
  ASSERT_TRUE(s.f.ui().Click("rewardAdButton"));
  s.Seconds(2.0);
  ASSERT_TRUE(s.f.ui().Click("adRewardedSkip"));
  // 2 + 9 seconds is longer than the roughly ten after which a watched video has paid in the test
  // before, so a reward that the skip failed to cancel would show in the score.
  s.Seconds(9.0);
  EXPECT_EQ(MatchState::Of(s.f.scene()).score, score);
  EXPECT_TRUE(s.Logged("Ad skipped"));
  EXPECT_TRUE(s.f.ui().Get("rewardAdButton").interactive);
}

TEST(RewardedSix, WithNothingLoadedTheButtonFailsAndTheGamePlaysOn) {
  OutreachScene s(AdsMode::NoFill);
  s.Seconds(2.0);
  s.StartT20();
  s.f.Frames(1);
  const int score = MatchState::Of(s.f.scene()).score;
  // The press itself still succeeds with nothing loaded, and the failure is read from the log. The
  // clock has to stay at 1, as there is no video whose closing could lead back to the game.
  ASSERT_TRUE(s.f.ui().Click("rewardAdButton"));
  s.f.Frames(1);
  EXPECT_TRUE(s.Logged("Ad failed to load"));
  EXPECT_EQ(MatchState::Of(s.f.scene()).score, score);
  EXPECT_EQ(s.f.scene().clock().scale, 1.0f);
  EXPECT_FALSE(s.Visible("adRewarded"));
}

TEST(AdsOff, NoBannerNoRewardButtonAndBreaksDoNotStopTheGame) {
  OutreachScene s(AdsMode::Off);
  s.Seconds(4.0);
  EXPECT_FALSE(s.Visible("adBanner"));
  s.StartT20();
  s.f.Frames(1);
  EXPECT_FALSE(s.Visible("rewardAdButton"));
  // 120 balls are the 20 overs of 6 that make up the innings, so this reaches the point where a
  // break could fall with the ads on.
  for (int i = 0; i < 120; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);
  s.f.Frames(1);
  EXPECT_FALSE(s.Logged("[HouseAds] Interstitial ad opened"));
}

TEST(AdBreaks, NoInterstitialDuringAnInningsAndTheBannerStays) {
  OutreachScene s;
  s.Seconds(4.0);
  EXPECT_TRUE(s.Visible("adBannerGet")) << "the banner two seconds after the start";
  s.StartT20();
  s.f.Frames(1);
  // 90 balls are 15 of the 20 overs, so the innings is still open and no break may come yet.
  for (int i = 0; i < 90; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);
  s.f.Frames(2);
  EXPECT_FALSE(s.Visible("adInterstitial"));
  EXPECT_EQ(s.f.scene().clock().scale, 1.0f);
  EXPECT_TRUE(s.Visible("adBannerGet"));
}

// Two innings are played in one scene: the first ends after too little play for a break, the
// second after enough. The pair shows that an innings end alone does not bring an ad.
TEST(AdBreaks, AnInningsEndAfterThreeMinutesOfPlayShowsOneAndStaysStoppedAfterIt) {
  OutreachScene s;
  s.Seconds(2.0);
  s.StartT20();
  s.f.Frames(1);
  for (int i = 0; i < 120; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);  // the last ball ends the innings
  s.f.Frames(2);
  ASSERT_FALSE(MatchState::Of(s.f.scene()).gameResult.empty());
  EXPECT_FALSE(s.Visible("adInterstitial")) << "a first innings of seconds shows none";
  ASSERT_TRUE(s.f.ui().Click("newGameButton"));
  s.f.Frames(2);
  s.StartT20();
  // Changed on the live component, so the test need not play for minutes: the 1.5 seconds that
  // follow are more than the new gap of 1.
  s.f.scene().FindByName("Ads")->Find<AdBreakSchedule>()->playSecondsBetweenBreaks = 1.0;
  s.Seconds(1.5);
  for (int i = 0; i < 120; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);
  s.f.Frames(2);
  ASSERT_FALSE(MatchState::Of(s.f.scene()).gameResult.empty());
  EXPECT_TRUE(s.Visible("adInterstitial"));
  EXPECT_TRUE(s.Visible("gameOverPanel")) << "the result waits under the ad";
  s.Seconds(5.0);
  ASSERT_TRUE(s.f.ui().Click("adInterstitialClose"));
  s.f.Frames(2);
  EXPECT_EQ(s.f.scene().clock().scale, 0.0f) << "an ended innings does not play on behind its result";
  EXPECT_FALSE(s.Visible("adInterstitial"));
}

// The window losing the focus or going to the background pauses a running
// match (and only a running one); the pause holds until Resume.
TEST(Pause, LosingTheWindowPausesARunningMatchUntilResume) {
  OutreachScene s(AdsMode::Off);
  s.f.scene().RunBackgroundHooks();  // on the menu: nothing to pause
  EXPECT_FALSE(PauseScript::GameisPaused(s.f.scene()));
  s.StartT20();
  s.f.Frames(1);
  s.f.scene().RunBackgroundHooks();
  // This is as long as the wait after Resume below, so a pause that ended by itself would be seen.
  s.Seconds(2.0);
  EXPECT_TRUE(PauseScript::GameisPaused(s.f.scene()));
  EXPECT_EQ(s.f.scene().clock().scale, 0.0f);
  EXPECT_TRUE(s.Visible("pausedPanel"));
  ASSERT_TRUE(s.f.ui().Click("resumeButton"));
  s.f.Frames(1);
  EXPECT_EQ(s.f.ui().Get("pausedText").text, "3");
  s.Seconds(2.0);
  EXPECT_EQ(s.f.scene().clock().scale, 1.0f);
  EXPECT_FALSE(s.Visible("pausedPanel"));
}

TEST(Links, EveryLinkButtonOpensItsPage) {
  OutreachScene s;
  for (const char* id : {"rateButton", "otherGameButton", "websiteButton"}) ASSERT_TRUE(s.f.ui().Click(id)) << id;
  const std::vector<std::string> lines(s.f.log.lines.begin(), s.f.log.lines.end());
  EXPECT_TRUE(s.Logged("open: https://store.example.org/store/apps/details?id=org.example.flippercricket"));
  EXPECT_TRUE(s.Logged("open: https://store.example.org/store/apps/details?id=org.example.quorbit"));
  EXPECT_TRUE(s.Logged("open: https://www.example.org/"));
}

/// The picture in a PNG file as RGB rows.
std::vector<std::uint8_t> Decode(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The last argument asks for three channels whatever the file holds, so that the result can be
  // compared with a captured frame; channels receives the file's own count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
  if (!data) return {};
  // The cast comes first so that the product is worked out in size_t; a 270 by 480 screen gives
  // 388800 bytes.
  std::vector<std::uint8_t> rgb(data, data + static_cast<std::size_t>(w) * h * 3);
  stbi_image_free(data);
  return rgb;
}

/// Plays to the game-over screen.
void EndInnings(OutreachScene& s) {
  s.StartT20();
  s.f.Frames(1);
  // No frame runs between the balls, so the innings of 120 is over at once; the two frames after
  // it let the game-over screen come up.
  for (int i = 0; i < 120; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);
  s.f.Frames(2);
}

TEST(Links, TheFeedbackMailKeepsTheSpaceBeforeTheBody) {
  OutreachScene s(AdsMode::Off);
  EndInnings(s);
  ASSERT_TRUE(s.Visible("feedbackButton")) << "under the game-over screen's invitation";
  ASSERT_TRUE(s.f.ui().Click("feedbackButton"));
  // The "%20" just before "&" is the space in question. In the body "%0D" is a carriage return and
  // "%3A" a colon.
  EXPECT_EQ(s.f.log.lines.back(),
            "open: mailto:feedback@example.org?subject=Flipper%20Cricket%20&body=%0DNice%20Game%0D%0DMy%20Feedback%3A");
}

TEST(Share, TwoSharesInARowOverwriteOneFileEachWithItsOwnFrame) {
  OutreachScene s(AdsMode::Off);
  EndInnings(s);
  const std::string path = s.folder / "cache/flipper-cricket/sharedImage.png";
  ASSERT_TRUE(s.f.ui().Click("shareButton"));
  EXPECT_FALSE(std::filesystem::exists(path)) << "the picture waits for the end of the frame";
  s.f.Frames(1);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(s.f.log.lines.back(), "share: " + path + " | This is my score | Howzzat! My Score....");
  std::vector<std::uint8_t> shown;
  // No frame has run since the file was written, so the screen still shows what the picture should
  // hold. Pixels are compared, not file bytes, and PNG loses none.
  ASSERT_TRUE(s.screen->Capture(shown));
  const auto first = Decode(path);
  EXPECT_EQ(first, shown) << "the picture is the frame of the press";

  ASSERT_TRUE(s.f.ui().Click("gameOverScorecardButton"));  // the screen changes
  ASSERT_TRUE(s.f.ui().Click("shareButton"));
  s.f.Frames(1);
  ASSERT_TRUE(s.screen->Capture(shown));
  const auto second = Decode(path);
  EXPECT_EQ(second, shown);
  // Guards the checks above: had the screen not changed, a second share that left the old file
  // alone would pass them as well.
  EXPECT_NE(first, second) << "the second picture shows the second moment";
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(s.folder / "cache/flipper-cricket")) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "one picture, replaced";
}

TEST(Share, AFailedWriteEndsTheShareWithALogLine) {
  OutreachScene s(AdsMode::Off);
  // The cache folder's place is taken by a file.
  std::filesystem::create_directories(s.folder / "cache");
  // A plain file in the way stops the folder from being made whatever rights the tests run with,
  // which a read-only folder would not do for root.
  s.folder.WriteFile("cache/flipper-cricket", "not a folder");
  EndInnings(s);
  ASSERT_TRUE(s.f.ui().Click("shareButton"));
  s.f.Frames(1);
  ASSERT_FALSE(s.f.log.lines.empty());
  EXPECT_EQ(s.f.log.lines.back().rfind("Share: cannot", 0), 0u) << s.f.log.lines.back();
  // The case of the first letter tells the two apart: a failure starts with "Share: cannot", a
  // share that went through with "share: ".
  for (auto& l : s.f.log.lines) EXPECT_NE(l.rfind("share: ", 0), 0u) << "nothing shared: " << l;
}

}  // namespace
}  // namespace fc
