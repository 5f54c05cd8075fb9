#pragma once

#include "engine/Scene.h"

namespace fc {

/// Stops the program with "<name> is missing from the scene": a behaviour
/// reached through a singleton the scene was built without is a fault of
/// the scene set-up, reported by name rather than as a crash.
[[noreturn]] void MissingFromScene(const char* name);

/// The one behaviour of class `T` in a scene, for the singletons every
/// other behaviour reaches by class (the managers' `instance`). The
/// behaviour registers itself when it is created and withdraws when it is
/// removed; each scene keeps its own, so a new scene starts with none.
template <class T>
class SceneSingleton {
 public:
  static void Register(Scene& scene, T* instance) { scene.Shared<Slot>().instance = instance; }
  /// Withdraws `instance` if it is the registered one.
  static void Withdraw(Scene& scene, const T* instance) {
    Slot& slot = scene.Shared<Slot>();
    if (slot.instance == instance) slot.instance = nullptr;
  }
  /// The registered behaviour, or null.
  static T* Find(Scene& scene) { return scene.Shared<Slot>().instance; }
  /// The registered behaviour; stops the program naming `name` when none is.
  static T& Get(Scene& scene, const char* name) {
    T* found = Find(scene);
    if (!found) MissingFromScene(name);
    return *found;
  }

 private:
  struct Slot {
    T* instance = nullptr;
  };
};

}  // namespace fc
