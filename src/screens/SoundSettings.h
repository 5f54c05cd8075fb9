#pragma once

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// The sound effects' level (beside the music's) and the mute key (F8),
/// over every sound of the game. Both are kept in the store, so the next
/// run starts as the player left it.
class SoundSettings : public Behaviour {
 public:
  Widget* effectsSlider = nullptr;  ///< the settings slider of the effects level, or null

  void OnFirstFrame() override;
  /// The mute key toggles the mute on every screen.
  void OnFrame() override;

  /// Clamped to 0..1; a value that is not a number is refused with a log line.
  void SetEffectsLevel(float level);
  void ToggleMute();
};

}  // namespace fc
