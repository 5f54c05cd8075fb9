#include "playfield/FloatingText.h"

#include "engine/SceneObject.h"
#include "engine/Scene.h"

namespace fc {

void FloatingText::OnFirstFrame() {
  CallLater(DestroyTime, [this] { scene().Remove(object()); });
}

}  // namespace fc
