#pragma once

#include <functional>
#include <string>

#include "engine/Part.h"

namespace fc {

struct Contact;
class Shape;
class Routine;

/// A game behaviour: the unit every game class derives from. The scene
/// calls the notifications in this order:
///   OnCreated     once, when the object is woken, after all its parts are
///                 attached (a behaviour attached to a woken object gets it
///                 at the next settle point);
///   OnShown       after OnCreated when the object is shown, and whenever
///                 it is shown again;
///   OnFirstFrame  once, before the object's first frame step;
///   OnFrame       every frame while the object is shown;
///   OnInput       before a physics step in which timed input was applied
///                 (a press that happened during the frame), while shown:
///                 what turns input into physics (a bat) acts here, so a
///                 press takes effect at its own step;
///   OnHidden      when the object (or a parent) is hidden;
///   OnRemoved     when the object leaves the scene at the end of a frame;
///   OnPlayReset   when play is set back to a known start (`Scene::ResetPlay`,
///                 as an innings begins), shown or not: what the behaviour
///                 carried from the play before (timers, touches, charges)
///                 goes, so play from here is the same whatever came before.
/// Contact notifications arrive after the physics step in which they
/// happened, never inside it.
class Behaviour : public Part {
 public:
  Behaviour() : Part(AsBehaviour{}) {}
  virtual void OnCreated() {}
  virtual void OnShown() {}
  virtual void OnFirstFrame() {}
  /// Only a class with work of its own each frame overrides this: reached
  /// here, the behaviour has none, and the scene stops calling it.
  virtual void OnFrame() { frameWork_ = false; }
  virtual void OnInput() {}
  virtual void OnHidden() {}
  virtual void OnRemoved() {}
  virtual void OnPlayReset() {}
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnSensorEnter(const Shape&) {}
  virtual void OnSensorExit(const Shape&) {}

  /// An enabled behaviour gets its notifications while its object is shown.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);

  /// Runs `fn` after `seconds` of scaled game time (a stopped game waits).
  void CallLater(float seconds, std::function<void()> fn);
  /// Cancels every pending CallLater of this behaviour.
  void CancelCallsLater();
  /// Starts a routine owned by this behaviour's object; it ends with it.
  void StartRoutine(Routine routine);

 private:
  friend class Scene;
  friend class SceneObject;
  bool created_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;
  bool enabled_ = true;
  bool frameWork_ = true;  ///< see OnFrame
};

}  // namespace fc
