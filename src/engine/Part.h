#pragma once

namespace fc {

class Behaviour;
class SceneObject;
class Scene;

/// Anything attached to a SceneObject. The object owns its parts; a
/// part keeps a borrowed pointer back to its object.
class Part {
 public:
  Part() = default;
  virtual ~Part() = default;
  SceneObject& object() const { return *object_; }
  [[gnu::hot]] Scene& scene() const;

  /// Called once when the part is attached to its object.
  virtual void OnAttached() {}
  /// Called when the object (or an ancestor) is shown or hidden.
  virtual void OnShownChanged(bool /*active*/) {}
  /// Called right before the object is removed from the scene.
  virtual void OnDetached() {}

 protected:
  /// A behaviour says so as it is made: no part is asked what it is when it
  /// is attached (objects are made at every score, with several parts).
  struct AsBehaviour {};
  explicit Part(AsBehaviour) : isBehaviour_(true) {}
  bool attached() const { return object_ != nullptr; }

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* object_ = nullptr;
  /// This part as a behaviour (nullptr for the others), so the frame never
  /// has to ask each part what it is.
  Behaviour* behaviour_ = nullptr;
  bool isBehaviour_ = false;
  bool woken_ = false;  ///< its object's settle point has seen it
};

}  // namespace fc
