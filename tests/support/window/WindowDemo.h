#pragma once

namespace fc {

class Scene;

/// A small table and a few screens for checking and timing the window
/// without the game: about as many objects as a real table (walls of every
/// shape shape, targets, bumpers, bats, stumps, a ball, 3D texts, a
/// camera) and a score strip, a card with a list, an input and a slider,
/// and the two bat buttons.
class WindowDemo {
 public:
  static void Build(Scene& scene);
};

}  // namespace fc
