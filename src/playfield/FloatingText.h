#pragma once

#include "engine/Behaviour.h"

namespace fc {

/// A text copy that a target shows (runs, "Four", "Bowled!"): it removes
/// its own object `DestroyTime` seconds of game time after it starts.
class FloatingText : public Behaviour {
 public:
  float DestroyTime = 3.0f;

  void OnFirstFrame() override;
};

}  // namespace fc
