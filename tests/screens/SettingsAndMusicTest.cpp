/*
 * Checks that a quality level and a music level take effect at once and come back in the next run.
 * A new run is imitated by f.Reset(), after which the objects are created again and must pick up
 * what the earlier ones saved.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SoundSource.h"
#include "prefs/Keys.h"
#include "screens/GameMusic.h"
#include "screens/SettingsMenu.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

// Keeps the level in memory and takes whatever index it is given, so the refusal of level 3 has to
// come from the menu. The call count tells "never set" apart from "set to the same value".
class FakeQuality : public Quality {
 public:
  std::vector<std::string> names() const override { return {"Low", "Medium", "High"}; }
  int level() const override { return level_; }
  void SetLevel(int index, bool applyExpensiveChanges) override {
    level_ = index;
    expensive = applyExpensiveChanges;
    ++calls;
  }
  int level_ = 2;
  bool expensive = false;
  int calls = 0;
};

TEST(SettingsMenu, SetsTheEngineLevelAndRemembersIt) {
  test::SceneFixture f;
  FakeQuality quality;
  f.scene().services().quality = &quality;
  auto& menu = f.scene().CreateObject("settings").Attach<SettingsMenu>();
  f.Frames(1);
  EXPECT_EQ(quality.calls, 0) << "nothing saved yet, nothing to restore";

  menu.SetQuality(0);
  EXPECT_EQ(quality.level(), 0);
  EXPECT_TRUE(quality.expensive);
  EXPECT_EQ(menu.level(), 0);

  // An index the engine lacks is refused with a message.
  menu.SetQuality(3);
  EXPECT_EQ(quality.level(), 0);
  EXPECT_EQ(menu.level(), 0);
  ASSERT_EQ(f.log.lines.size(), 1u);
  EXPECT_NE(f.log.lines[0].find("no quality level 3"), std::string::npos);

  // The next run starts with the level chosen.
  f.Reset();
  f.scene().services().quality = &quality;
  // The back end outlives the reset, so it is moved off 0 by hand; reading 0 afterwards then
  // proves that the saved level was applied.
  quality.level_ = 2;
  f.scene().CreateObject("settings").Attach<SettingsMenu>();
  f.Frames(1);
  EXPECT_EQ(quality.level(), 0);
}

TEST(SettingsMenu, WithoutAQualityBackEndOnlyRemembersTheLevel) {
  test::SceneFixture f;
  auto& menu = f.scene().CreateObject("settings").Attach<SettingsMenu>();
  f.Frames(1);
  menu.SetQuality(1);
  EXPECT_EQ(menu.level(), 1);
  EXPECT_EQ(f.prefs.GetInt(keys::QualityLevel), 1);
}

class MusicTest : public ::testing::Test {
 protected:
  // Attaches the source and gives it the scene's volume before the first frame. Called again after
  // f.Reset(), it points both members at the new objects.
  void StartMusic() {
    auto& o = f.scene().CreateObject("music");
    source = &o.Attach<SoundSource>();
    source->volume = 0.8f;
    music = &o.Attach<GameMusic>();
    f.Frames(1);
  }
  test::SceneFixture f;
  SoundSource* source = nullptr;
  GameMusic* music = nullptr;
};

TEST_F(MusicTest, StartsOnTheSceneVolumeAtLevelOneHalf) {
  StartMusic();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->playCount(), 1);
  EXPECT_EQ(source->volume, 0.8f);
  // With nothing saved the level reads 0.5, yet the source keeps its 0.8: the default is not
  // pushed onto the volume.
  EXPECT_EQ(music->level(), 0.5f);
}

TEST_F(MusicTest, LevelStopsPlaysAndSetsVolumeWithoutRestarting) {
  StartMusic();
  music->SetLevel(0.3f);
  EXPECT_EQ(source->volume, 0.3f);
  EXPECT_EQ(source->playCount(), 1) << "a playing track goes on";
  music->SetLevel(0.0f);
  EXPECT_FALSE(source->isPlaying());
  // Above the range the level is held at 1, and leaving 0 starts the stopped track again.
  music->SetLevel(1.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->volume, 1.0f);
  EXPECT_EQ(music->level(), 1.0f);
  // NaN is no level at all, so the last one stays.
  music->SetLevel(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(music->level(), 1.0f);
  EXPECT_EQ(f.log.lines.size(), 1u);
}

TEST_F(MusicTest, MusicTurnedOffStaysOffInTheNextRun) {
  StartMusic();
  music->SetLevel(0.0f);
  f.Reset();
  StartMusic();
  EXPECT_FALSE(source->isPlaying());
  // A count of 0 shows that the track never started, which isPlaying() alone could not tell from a
  // start followed by a stop.
  EXPECT_EQ(source->playCount(), 0);
  EXPECT_EQ(music->level(), 0.0f);
}

TEST_F(MusicTest, ASavedLevelIsTheVolumeOfTheNextRun) {
  StartMusic();
  music->SetLevel(0.25f);
  f.Reset();
  StartMusic();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume, 0.25f);
}

}  // namespace
}  // namespace fc
