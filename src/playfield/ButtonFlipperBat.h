#pragma once

#include "playfield/FlipperBat.h"

namespace fc {

/// A bat held by an on-screen button: `FlipperBatButtonPressed` and
/// `FlipperBatButtonReleased` are bound to the button's press and release.
/// While held, the swing sound restarts every frame.
template <BatMark Mark>
class ButtonFlipperBat : public FlipperBat {
 public:
  ButtonFlipperBat() : FlipperBat({.byButton = true, .soundWhilePressed = true, .mark = Mark}) {}

  void FlipperBatButtonPressed() { batswing = true; }
  void FlipperBatButtonReleased() { batswing = false; }

  bool pressed() const override { return batswing; }

 private:
  bool batswing = false;
};

/// Sounds for an untouched ball only and never marks it.
using FlipperBatButtonScript = ButtonFlipperBat<BatMark::None>;
/// Marks the ball "LeftBat".
using LFBatButtonScript = ButtonFlipperBat<BatMark::Left>;
/// Marks the ball "RightBat".
using RFBatButtonScript = ButtonFlipperBat<BatMark::Right>;

}  // namespace fc
