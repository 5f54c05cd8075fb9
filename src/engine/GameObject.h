#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace fc {

class Scene;
class Behaviour;

/// An object of the scene: a name, a tag, an active flag, a place, and its
/// components. The table lies in the x-y plane (x right, y up the table);
/// z is the height above it.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name, std::string tag);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void SetTag(const std::string& tag) { tag_ = tag; }

  /// The object's own flag.
  bool activeSelf() const { return active_; }
  /// True when the object and every ancestor are active.
  bool activeInHierarchy() const;
  /// Shows or hides the object with its children (enable/disable notifications).
  void SetActive(bool active);

  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent);
  const std::vector<GameObject*>& children() const { return children_; }

  /// True once Destroy was called; the object goes at the end of the frame.
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  /// The first component of type T (or derived from it); nullptr if none.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> c);
  void NotifyActive(bool active);

  Scene* scene_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fc
