#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "playfield/FlipperBat.h"

namespace fc {

/// A bat held by a named input axis: pressed while the axis reads exactly
/// 1 (a rising 0.99 or a negative value leaves it at rest).
template <BatMark Mark>
class AxisFlipperBat : public FlipperBat {
 public:
  AxisFlipperBat() : FlipperBat({.byButton = false, .soundWhilePressed = false, .mark = Mark}) {}

  std::string inputName;

  bool pressed() const override { return scene().input().Axis(inputName) == 1.0f; }
};

/// Sounds for an untouched ball only and never marks it.
using FlipperBatScript = AxisFlipperBat<BatMark::None>;
/// Marks the ball "LeftBat".
using LeftFlipperBatScript = AxisFlipperBat<BatMark::Left>;
/// Marks the ball "RightBat".
using RightFlipperBatScript = AxisFlipperBat<BatMark::Right>;

}  // namespace fc
