#pragma once

#include <string>

#include "engine/Part.h"

namespace fc {

/// A sound on an object: a clip (by name; the mixer knows the sounds), play
/// and stop. `playCount` grows on every Play, so the mixer (and tests) can
/// tell a restart from a sound that keeps playing.
class SoundSource : public Part {
 public:
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnCreate = false;  ///< starts playing when its object is woken, if active
  bool music = false;         ///< music (its volume is the music level), not a sound effect

  void Play() {
    playing_ = true;
    ++playCount_;
  }
  void Stop() {
    playing_ = false;
    ++stopCount_;
  }
  bool isPlaying() const { return playing_; }
  /// The mixer clears the flag when a one-shot clip has run out.
  void MarkFinished() { playing_ = false; }
  long playCount() const { return playCount_; }
  long stopCount() const { return stopCount_; }

 private:
  bool playing_ = false;
  long playCount_ = 0;
  long stopCount_ = 0;
};

}  // namespace fc
