#pragma once

#include "engine/SoundSource.h"
#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// Plays the scene's music: the SoundSource on its own object, on that
/// source's clip, loop and volume. Pausing the game leaves the music alone.
///
/// The music level (0 to 1) can be set from a slider with `SetLevel`; it is
/// kept in the store, so a player who turned the music off finds it off in
/// the next run.
class GameMusic : public Behaviour {
 public:
  /// The settings slider of the level, or null; it opens on the level the
  /// music starts with.
  Widget* levelSlider = nullptr;

  /// Starts the music (or applies the saved level: 0 keeps it silent).
  void OnFirstFrame() override;

  /// 0 stops the music; above 0 plays it at that volume (a playing track
  /// goes on, it is not restarted). Values are clamped to 0..1; a value
  /// that is not a number is refused with a log line.
  void SetLevel(float level);
  float level() const { return m_MySliderValue; }

 private:
  SoundSource& Source();
  SoundSource* m_MyAudioSource = nullptr;
  float m_MySliderValue = 0.5f;
};

}  // namespace fc
