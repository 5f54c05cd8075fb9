/*
 * Fetches the match state that the scene owns and shares.
 */
#include "match/MatchState.h"

#include "engine/Scene.h"

namespace fc {

MatchState& MatchState::Of(Scene& scene) { return scene.Shared<MatchState>(); }

}  // namespace fc
