#include "playfield/FloatingText.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace fc {

void FloatingText::Start() {
  Invoke([this] { scene().Destroy(gameObject()); }, DestroyTime);
}

}  // namespace fc
