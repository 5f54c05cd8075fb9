#pragma once

#include "engine/Scene.h"
#include "engine/SoundSource.h"

namespace fc {

/// The player's sound over every source of the scene: a level for the
/// sound effects (the music has its own, on its sources' volume) and a mute
/// over both. The mixer applies `Gain` on top of each source's volume.
struct SoundLevels {
  float effects = 1.0f;  ///< 0..1, for every source that is not music
  bool muted = false;

  static SoundLevels& Of(Scene& scene) { return scene.Shared<SoundLevels>(); }
  float Gain(const SoundSource& source) const {
    if (muted) return 0.0f;
    return source.music ? 1.0f : effects;
  }
};

}  // namespace fc
