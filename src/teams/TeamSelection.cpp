/*
 * Keeps the selection in the scene's shared storage, tied to its lifetime.
 */
#include "teams/TeamSelection.h"

#include "engine/Scene.h"

namespace fc {

TeamSelection& TeamSelection::Of(Scene& scene) { return scene.Shared<TeamSelection>(); }

}  // namespace fc
