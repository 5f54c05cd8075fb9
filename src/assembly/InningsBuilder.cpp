/*
 * Creates the scene object that carries PastInnings and returns the behaviour for binding.
 */
#include "assembly/InningsBuilder.h"

#include "engine/Scene.h"
#include "match/PastInnings.h"

namespace fc {

PastInnings* BuildInningsStory(Scene& scene) { return &scene.CreateObject("PastInnings").Attach<PastInnings>(); }

}  // namespace fc
