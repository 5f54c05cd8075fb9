#include "playfield/DestroyOnAnimationEnd.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace fc {

void DestroyOnAnimationEnd::DestroyParent() {
  if (GameObject* parent = gameObject().parent()) scene().Destroy(*parent);
}

}  // namespace fc
