/*
 * Removes the parent from the scene; without a parent it does nothing.
 */
#include "playfield/DestroyOnAnimationEnd.h"

#include "engine/SceneObject.h"
#include "engine/Scene.h"

namespace fc {

void DestroyOnAnimationEnd::DestroyParent() {
  if (SceneObject* parent = object().parent()) scene().Remove(*parent);
}

}  // namespace fc
