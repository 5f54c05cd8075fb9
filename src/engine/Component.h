#pragma once

namespace fc {

class GameObject;
class Scene;

/// Anything attached to a GameObject. The object owns its components; a
/// component keeps a borrowed pointer back to its object.
class Component {
 public:
  virtual ~Component() = default;
  GameObject& gameObject() const { return *object_; }
  Scene& scene() const;

  /// Called once when the component is attached to its object.
  virtual void OnAttached() {}
  /// Called when the object (or an ancestor) is shown or hidden.
  virtual void OnActiveChanged(bool /*active*/) {}
  /// Called right before the object is removed from the scene.
  virtual void OnDetached() {}

 private:
  friend class GameObject;
  GameObject* object_ = nullptr;
};

}  // namespace fc
