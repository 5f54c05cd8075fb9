#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/Colour.h"

namespace fc {

class Scene;

/// The big call of an event on the table ("FOUR!", "OUT — Bowled"): shown
/// across the table, beside the small text at the target, so a hit is felt
/// at a glance even on a phone. Its colour is its value's on the caps.
class EventCall {
 public:
  enum class Kind { None, One, Two, Four, Six, Dot, Bumper, Wide, Bowled, Caught, Dropped, DeadBall };

  struct Row {
    Kind kind;
    std::string_view text;
    std::string_view value;  ///< the mark whose colour the call takes
  };

  /// How long a call stays, in seconds of game time.
  static constexpr float kSeconds = 1.4f;

  /// The row of a kind; nullptr for `Kind::None`.
  static const Row* Of(Kind kind);
  /// The colour of a kind's call.
  static Colour ColourOf(Kind kind);
  /// Shows the call of `kind` (nothing for `Kind::None`) as a text that
  /// removes itself, as the target texts do, and ends with its innings.
  static void Show(Scene& scene, Kind kind, glm::vec3 at);
};

}  // namespace fc
