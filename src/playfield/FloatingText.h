#pragma once

#include "engine/Behaviour.h"

namespace fc {

/// A text copy that a target shows (runs, "Four", "Bowled!"): it removes
/// its own object `DestroyTime` seconds of game time after it starts, and
/// at once when its innings ends (a result, a leave, a new match), so no
/// text of one innings shows over the result, the menu or the next one.
class FloatingText : public Behaviour {
 public:
  float DestroyTime = 3.0f;

  void OnCreated() override;
  void OnFirstFrame() override;
  [[gnu::hot]] void OnFrame() override;

 private:
  int innings_ = 0;
};

}  // namespace fc
