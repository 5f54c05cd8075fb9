#pragma once

namespace fc {

class SceneObject;
class Scene;

/// Anything attached to a SceneObject. The object owns its parts; a
/// part keeps a borrowed pointer back to its object.
class Part {
 public:
  virtual ~Part() = default;
  SceneObject& object() const { return *object_; }
  Scene& scene() const;

  /// Called once when the part is attached to its object.
  virtual void OnAttached() {}
  /// Called when the object (or an ancestor) is shown or hidden.
  virtual void OnShownChanged(bool /*active*/) {}
  /// Called right before the object is removed from the scene.
  virtual void OnDetached() {}

 private:
  friend class SceneObject;
  SceneObject* object_ = nullptr;
};

}  // namespace fc
