#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace fc {

struct Collision;
class Collider;
class Routine;

/// A game behaviour: the unit every game class derives from. The scene
/// calls the notifications in this order: Awake (when the object is
/// created, after all its components are attached), OnEnable, Start (once,
/// before the first frame step of the object), Update (every frame while
/// active), OnDisable, OnDestroy. Contact notifications arrive after the
/// physics step in which they happened, never inside it.
class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(const Collider&) {}
  virtual void OnTriggerExit(const Collider&) {}

  bool enabled = true;

  /// Runs `fn` after `seconds` of scaled game time (a stopped game waits).
  void Invoke(std::function<void()> fn, float seconds);
  /// Cancels every pending Invoke of this behaviour.
  void CancelInvoke();
  /// Starts a routine owned by this behaviour's object; it ends with it.
  void StartRoutine(Routine routine);

 private:
  friend class Scene;
  friend class GameObject;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;
};

}  // namespace fc
