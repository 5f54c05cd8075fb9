#pragma once

#include <string>

namespace fc {

/// One thing the player did, stamped with when it happened: the time on
/// the scene's real clock (`Clock::realSeconds`), what was pressed or let
/// go, and its new value. The events a run was given, played again at the
/// same times, give the same run: they are the record of a player's hands.
struct InputEvent {
  enum class Kind {
    Axis,     ///< `name` is the axis, `value` its new reading
    Key,      ///< `name` is the key, `value` 1 down, 0 up
    Mouse,    ///< `button` 0 left, 1 right, 2 middle; `value` 1 down, 0 up
    Control,  ///< `name` is a held widget's id (an on-screen bat button); `value` 1 pressed, 0 released
  };
  double at = 0.0;
  Kind kind = Kind::Axis;
  std::string name;
  int button = -1;
  float value = 0.0f;

  /// True for a press: an axis reaching 1, a key, button or control going down.
  bool press() const { return value == 1.0f; }
};

}  // namespace fc
