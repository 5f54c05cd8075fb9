#pragma once

#include <array>
#include <cstddef>

namespace fc {

/// How long the player's presses waited before the physics saw them: for
/// each press, the game seconds from its stamp to the start of the physics
/// step that applied it (the step in which the bat starts to turn). Keeps
/// the last `kKept` presses; a performance overlay shows `Summary()`.
class InputLatency {
 public:
  static constexpr std::size_t kKept = 64;

  struct Summary {
    std::size_t count = 0;                                  ///< presses measured (at most kKept)
    double min = 0.0, median = 0.0, max = 0.0, last = 0.0;  ///< game seconds
  };

  void Record(double seconds);
  Summary Summarise() const;
  void Clear() { count_ = 0; }

 private:
  std::array<double, kKept> recent_{};
  std::size_t count_ = 0;  ///< presses recorded in all
};

}  // namespace fc
