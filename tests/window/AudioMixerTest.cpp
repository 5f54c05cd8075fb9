/*
 * Checks the mixer by pulling 16-bit samples from it and looking at their peak or exact values. A
 * test changes a SoundSource, Update carries the scene's state into the mixer, and Mix then
 * produces the sound, so a change is heard only when an Update comes before the Mix. Most tests
 * pass zero frame time to Update, so that playback moves on only by the samples pulled. Clips have
 * to be made before they can sound, which is why the fixture waits for them and one separate test
 * does not.
 */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SoundLevels.h"
#include "engine/SoundSource.h"
#include "platform/window/AudioMixer.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// The mixer without a sound device, on a scene of audio sources; the test
/// pulls the samples the device would.
class AudioMixerTest : public testing::Test {
 protected:
  SoundSource& Source(const std::string& clip) {
    SceneObject& o = f.scene().CreateObject(clip + "Speaker");
    SoundSource& s = o.Attach<SoundSource>();
    s.clip = clip;
    return s;
  }
  /// Follows the scene, then mixes `seconds` of sound and returns its loudest sample.
  int Loudest(double seconds) {
    // Called on each measurement so that a Play, Stop, volume or visibility change made just
    // before is heard in this stretch.
    mixer.Update(f.scene(), 0.0f);
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * SoundClip::kSampleRate));
    mixer.Mix(out.data(), static_cast<int>(out.size()));
    int peak = 0;
    // Widened to int before abs, since the lowest 16-bit sample, -32768, has no positive
    // counterpart in 16 bits.
    for (auto v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
  }
  // Returns the raw samples for exact comparison; successive calls continue through the clip, so
  // each call also moves playback on by n samples.
  std::vector<std::int16_t> Samples(int n) {
    mixer.Update(f.scene(), 0.0f);
    std::vector<std::int16_t> out(static_cast<std::size_t>(n));
    mixer.Mix(out.data(), n);
    return out;
  }

  // Clip() gives null until a clip is made, and some tests read a clip's length through it.
  void SetUp() override { mixer.WaitForClips(); }

  test::SceneFixture f;
  AudioMixer mixer;
};

TEST_F(AudioMixerTest, APlayedClipSoundsAndIsMarkedFinishedWhenItRunsOut) {
  SoundSource& bat = Source("bat");
  EXPECT_EQ(Loudest(0.05), 0) << "silent before Play";
  bat.Play();
  EXPECT_GT(Loudest(0.05), 3000);
  // 0.05 seconds have already been played, so pulling the full length again is sure to pass the
  // end.
  Loudest(mixer.Clip("bat")->seconds());
  mixer.Update(f.scene(), 0.0f);
  EXPECT_FALSE(bat.isPlaying());
  EXPECT_EQ(Loudest(0.05), 0);
}

TEST_F(AudioMixerTest, PlayingAgainStartsFromTheTop) {
  SoundSource& six = Source("six");
  six.Play();
  const auto first = Samples(2000);
  // Moves playback to sample 7000, so the equal samples below show that a second Play rewinds even
  // without a Stop.
  Samples(5000);
  six.Play();
  EXPECT_EQ(Samples(2000), first);
}

TEST_F(AudioMixerTest, StopSilencesAndALoopKeepsGoing) {
  SoundSource& music = Source("game_music");
  music.loop = true;
  music.Play();
  // Runs half a second past the clip's end, where a sound that does not loop would have finished.
  Loudest(mixer.Clip("game_music")->seconds() + 0.5);
  EXPECT_GT(Loudest(0.2), 1000) << "a loop goes round";
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_EQ(Loudest(0.2), 0);
}

TEST_F(AudioMixerTest, VolumeScalesAndAHiddenObjectIsSilentUntilShown) {
  SoundSource& tune = Source("menu_music");
  tune.loop = true;
  tune.Play();
  const int full = Loudest(0.5);
  tune.volume = 0.5f;
  // The two peaks come from different stretches of the tune, hence the wide margin: a full peak of
  // 8000 accepts 2000 to 6000.
  EXPECT_NEAR(Loudest(0.5), full / 2, full / 4);
  tune.object().SetShown(false);
  EXPECT_EQ(Loudest(0.2), 0);
  tune.object().SetShown(true);
  EXPECT_GT(Loudest(0.2), 0);
}

TEST_F(AudioMixerTest, ARemovedObjectsSoundStops) {
  SoundSource& crash = Source("bowled");
  crash.Play();
  EXPECT_GT(Loudest(0.05), 0);
  f.scene().Remove(crash.object());
  f.Frames(1);
  EXPECT_EQ(Loudest(0.05), 0);
  // Silence alone would not show that the mixer let go of the sound, so its voices are counted
  // too.
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioMixerTest, AnUnknownClipIsReportedOnceAndFinishesAtOnce) {
  SoundSource& a = Source("kazoo");
  SoundSource& b = Source("kazoo");
  a.Play();
  b.Play();
  EXPECT_EQ(Loudest(0.05), 0);
  EXPECT_FALSE(a.isPlaying());
  // Two sources ask for the same missing clip but one line is logged. The size is asserted because
  // the next line reads the first entry.
  ASSERT_EQ(f.log.lines.size(), 1u);
  EXPECT_NE(f.log.lines[0].find("kazoo"), std::string::npos);
}

TEST_F(AudioMixerTest, WithoutADeviceTheFrameTimeRunsTheSoundsOut) {
  SoundSource& dot = Source("dot");
  dot.Play();
  mixer.Update(f.scene(), 0.0f);
  // Mix is not called here, so only the frame time can end the sound. Sixty steps of 1/60 allow it
  // one second at most.
  for (int i = 0; i < 60 && dot.isPlaying(); ++i) mixer.Update(f.scene(), 1.0f / 60.0f);
  EXPECT_FALSE(dot.isPlaying());
}

// Uses no fixture, because SetUp would wait for the clips and the early request could not be
// tested.
TEST(AudioMixerStart, ASoundAskedForBeforeItsClipIsMadeWaitsAndThenPlaysFromTheTop) {
  test::SceneFixture f;
  AudioMixer mixer;
  SoundSource& tune = f.scene().CreateObject("Speaker").Attach<SoundSource>();
  tune.clip = "menu_music";
  tune.Play();
  mixer.Update(f.scene(), 1.0f);  // no clip yet: a second passes without it
  EXPECT_EQ(mixer.Clip("menu_music"), nullptr) << "nothing is made before it is asked for";
  EXPECT_TRUE(tune.isPlaying());
  EXPECT_TRUE(f.log.lines.empty()) << "a clip being made is not a missing one";
  mixer.WaitForClips();
  AudioMixer ready;  // one that had the clip from the start
  ready.WaitForClips();
  auto first = [&](AudioMixer& m) {
    m.Update(f.scene(), 0.0f);
    std::vector<std::int16_t> out(2000);
    m.Mix(out.data(), static_cast<int>(out.size()));
    return out;
  };
  // Both mixers follow the same source, but the second has not met it before and so starts at the
  // top; equal samples mean the second that passed earlier was not skipped.
  const auto late = first(mixer);
  EXPECT_EQ(late, first(ready)) << "the waiting sound starts from its top";
  // Two silent buffers would also be equal, so the sound must not be all zeros.
  EXPECT_NE(late, std::vector<std::int16_t>(2000, 0));
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

// The player's effects level and mute reach the device; the music keeps
// its own level (its source's volume) under the effects level.
TEST_F(AudioMixerTest, TheEffectsLevelAndTheMuteApplyOnTopOfEachSource) {
  SoundSource& bat = Source("bat");
  SoundSource& music = Source("menu_music");
  // This flag is what exempts a source from the effects level; the mute still applies to it.
  music.music = true;
  music.loop = true;
  bat.loop = true;
  bat.Play();
  const int full = Loudest(0.05);
  SoundLevels& levels = SoundLevels::Of(f.scene());
  levels.effects = 0.5f;
  bat.Play();  // from the top again, as loud as the first time but for the level
  // Both peaks cover the same opening stretch, so the margin can be narrow: a full peak of 10000
  // accepts 4000 to 6000.
  EXPECT_NEAR(Loudest(0.05), full / 2, full / 10);
  bat.Stop();
  music.Play();
  const int musicAlone = Loudest(0.2);
  EXPECT_GT(musicAlone, 0);
  levels.effects = 0.0f;
  EXPECT_GT(Loudest(0.2), 0) << "the effects level does not silence the music";
  // The music was still heard with the effects level at zero, so the silence that follows comes
  // from the mute alone.
  levels.muted = true;
  EXPECT_EQ(Loudest(0.2), 0);
}

}  // namespace
}  // namespace fc
