#pragma once

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// The progress bar of the score against the target. The bar's value and
/// maximum are floating-point; the integers given here are converted.
///
/// The scene sets `slider` (a widget of kind Slider). Without one the bar
/// shows nothing and the calls change nothing.
class TargetBar : public Behaviour {
 public:
  Widget* slider = nullptr;

  /// Sets the maximum to `n` and the value to `n` as well, so the bar
  /// stands full until the first run.
  void SetMaxTarget(int n);
  /// Sets the value to `n` (the score so far).
  void SetScore(int n);
};

}  // namespace fc
