#pragma once

#include "engine/Behaviour.h"

namespace fc {

/// Bound to the end of an animation: removes the parent of this object,
/// with all its children (this object among them).
class DestroyOnAnimationEnd : public Behaviour {
 public:
  void DestroyParent();
};

}  // namespace fc
