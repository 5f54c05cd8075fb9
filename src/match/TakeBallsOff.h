#pragma once

namespace fc {

class Scene;

/// Takes every ball off the table: each object tagged "Ball" and, with
/// `sideBalls`, each tagged "LeftBat" or "RightBat". A ball already taken
/// off in this frame is still in the scene until the frame ends; it is
/// passed over, so it cannot stand in for a ball still in play.
void TakeBallsOff(Scene& scene, bool sideBalls);

}  // namespace fc
