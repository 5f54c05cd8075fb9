/*
 * Checks the clips the synthesiser makes for the names in TableFactory::Clips(): loud enough,
 * nearly silent at both ends, and of a length that suits music or an effect. The names are checked
 * both ways: a listed name must give samples, and a name the synthesiser reports must be listed.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/window/SoundSynth.h"
#include "assembly/TableFactory.h"

namespace fc {
namespace {

int Peak(const SoundClip& c) {
  int p = 0;
  for (auto v : c.samples) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

class EveryClip : public testing::TestWithParam<std::string> {};

TEST_P(EveryClip, IsAudibleShortOrLoopableAndStartsAndEndsSilent) {
  const SoundClip clip = SoundSynth::Make(GetParam());
  ASSERT_FALSE(clip.samples.empty()) << "the tables name a sound the mixer does not make";
  // The division is between integers, so the bound is 8191 and the loudest sample must reach at
  // least 8192.
  EXPECT_GT(Peak(clip), 32767 / 4) << "too quiet to hear";
  // No click where the sound starts, ends, or (music) wraps round.
  EXPECT_LT(std::abs(clip.samples.front()), 200);
  EXPECT_LT(std::abs(clip.samples.back()), 200);
  if (GetParam().find("music") != std::string::npos) {
    EXPECT_TRUE(clip.music);
    EXPECT_GT(clip.seconds(), 4.0) << "a loop this short would nag";
  } else {
    EXPECT_LT(clip.seconds(), 3.0) << "an effect that long would pile up";
  }
}

// The clip's name becomes the test's name, where GoogleTest takes only letters, digits and
// underscores and no duplicates.
INSTANTIATE_TEST_SUITE_P(TablesClips, EveryClip, testing::ValuesIn(TableFactory::Clips()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(SoundSynth, IsTheSameOnEveryRunAndKnowsNoOtherNames) {
  EXPECT_EQ(SoundSynth::Make("six").samples, SoundSynth::Make("six").samples);
  EXPECT_TRUE(SoundSynth::Make("no such sound").samples.empty());
  for (const std::string& name : SoundSynth::Names()) {
    const auto& clips = TableFactory::Clips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), name), clips.end()) << name << " is made but no table can name it";
  }
}

}  // namespace
}  // namespace fc
