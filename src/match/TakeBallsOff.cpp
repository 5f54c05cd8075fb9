/*
 * Clears the table by walking two or three tags' objects in turn, removing those not yet marked as
 * removed.
 */
#include "match/TakeBallsOff.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace fc {

void TakeBallsOff(Scene& scene, bool sideBalls) {
  static const char* const kTags[] = {"Ball", "LeftBat", "RightBat"};
  const int count = sideBalls ? 3 : 1;
  for (int i = 0; i < count; ++i)
    for (SceneObject* ball : scene.AllTagged(kTags[i]))
      if (!ball->removed()) scene.Remove(*ball);
}

}  // namespace fc
