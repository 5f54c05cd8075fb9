// A player's music and sound through the built game: the menu music comes
// back after a match, Settings says what is true, the effects level and
// the mute key reach every sound and are kept for the next run.
#include <string>

#include <gtest/gtest.h>

#include "ads/OutreachScene.h"
#include "engine/Input.h"
#include "engine/SoundLevels.h"
#include "engine/SoundSource.h"
#include "prefs/Keys.h"

namespace fc {
namespace {

using test::OutreachScene;

// The result of the lookup is dereferenced unchecked, so this needs a built scene that holds the
// named object with a SoundSource on it.
const SoundSource& MenuMusic(OutreachScene& s) { return *s.f.scene().FindByName("GameManager")->Find<SoundSource>(); }
const SoundSource& MatchMusic(OutreachScene& s) { return *s.f.scene().FindByName("MatchFlow")->Find<SoundSource>(); }

// Reads the line through the real screen and goes back, so the caller must be where settingsButton
// can be clicked. The checks are EXPECT because ASSERT returns no value and cannot be used in a
// function that returns a string.
std::string SettingsSay(OutreachScene& s) {
  EXPECT_TRUE(s.f.ui().Click("settingsButton"));
  s.f.Frames(2);
  const std::string said = s.f.ui().Get("musicState").text;
  EXPECT_TRUE(s.f.ui().Click("settingsBackButton"));
  s.f.Frames(2);
  return said;
}

TEST(SoundJourney, TheMenuMusicComesBackAfterAMatchAndSettingsTellTheTruth) {
  OutreachScene s(AdsMode::Off);
  s.f.Frames(2);
  EXPECT_TRUE(MenuMusic(s).isPlaying());
  s.StartT20();
  s.f.Frames(2);
  EXPECT_FALSE(MenuMusic(s).isPlaying());
  EXPECT_TRUE(MatchMusic(s).isPlaying());
  // Twenty overs of six balls make 120, which ends the innings and brings up the screen with
  // newGameButton.
  for (int i = 0; i < 120; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);
  s.f.Frames(2);
  ASSERT_TRUE(s.f.ui().Click("newGameButton"));
  s.f.Frames(2);
  EXPECT_TRUE(MenuMusic(s).isPlaying()) << "the menu music stopped at the first Play for good";
  EXPECT_FALSE(MatchMusic(s).isPlaying());
  EXPECT_EQ(SettingsSay(s), "Music is on, level 50 %");

  // Music off is the player's choice: it stays off over a match and back.
  ASSERT_TRUE(s.f.ui().Click("settingsButton"));
  ASSERT_TRUE(s.f.ui().Click("musicOffButton"));
  ASSERT_TRUE(s.f.ui().Click("settingsBackButton"));
  s.StartT20();
  s.f.Frames(2);
  EXPECT_FALSE(MatchMusic(s).isPlaying());
  for (int i = 0; i < 120; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);
  s.f.Frames(2);
  ASSERT_TRUE(s.f.ui().Click("newGameButton"));
  s.f.Frames(2);
  EXPECT_FALSE(MenuMusic(s).isPlaying());
  // The level still reads 50 % because switching music off leaves the chosen level alone.
  EXPECT_EQ(SettingsSay(s), "Music is off, level 50 %");
}

TEST(SoundJourney, TheEffectsLevelAndTheMuteKeyReachEverySoundAndAreKept) {
  OutreachScene s(AdsMode::Off);
  s.f.Frames(2);
  ASSERT_TRUE(s.f.ui().Click("settingsButton"));
  Widget& slider = s.f.ui().Get("effectsSlider");
  ASSERT_TRUE(s.Visible("effectsSlider") && slider.onSliderChanged);
  // Setting the value does not run the handler, so the test calls it with the same number.
  slider.sliderValue = 0.25f;
  slider.onSliderChanged(0.25f);
  const SoundLevels& levels = SoundLevels::Of(s.f.scene());
  // A bare source, attached to no object, counts as an effect, so its gain is the effects level.
  SoundSource effect;
  EXPECT_FLOAT_EQ(levels.Gain(effect), 0.25f);
  EXPECT_FLOAT_EQ(levels.Gain(MenuMusic(s)), 1.0f) << "the music keeps its own level";
  // The key stays down for a whole frame so that the game sees the press before the release.
  s.f.scene().input().PressKey(KeyName::Mute);
  s.f.Frames(1);
  s.f.scene().input().ReleaseKey(KeyName::Mute);
  s.f.Frames(2);
  EXPECT_EQ(levels.Gain(effect), 0.0f);
  EXPECT_EQ(levels.Gain(MenuMusic(s)), 0.0f);
  // Settings is still open here, so the text is read directly. Muting leaves the music choice at
  // on.
  EXPECT_EQ(s.f.ui().Get("musicState").text, "Music is on, level 50 %; all sound muted (F8)");
  // The level is stored as a whole percentage: 0.25 becomes 25.
  EXPECT_EQ(s.f.prefs.GetInt(keys::EffectsLevel), 25);
  EXPECT_EQ(s.f.prefs.GetInt(keys::SoundMuted), 1);
}

}  // namespace
}  // namespace fc
