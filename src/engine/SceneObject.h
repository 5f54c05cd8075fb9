#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Part.h"

namespace fc {

class Scene;
class Behaviour;

/// An object of the scene: a name, a tag, a shown flag, a place, and its
/// parts. The table lies in the x-y plane (x right, y up the table);
/// z is the height above it.
class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name, std::string tag);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void SetTag(const std::string& tag);

  /// The object's own flag.
  bool shownSelf() const { return shownSelf_; }
  /// True when the object and every ancestor are shown.
  bool shown() const;
  /// Shows or hides the object with its children (enable/disable notifications).
  void SetShown(bool shown);

  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  SceneObject* parent() const { return parent_; }
  void SetParent(SceneObject* parent);
  const std::vector<SceneObject*>& children() const { return children_; }

  /// True once Remove was called; the object goes at the end of the frame.
  bool removed() const { return removed_; }

  template <class T, class... Args>
  T& Attach(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachPart(std::move(c));
    return ref;
  }

  /// The first part of type T (or derived from it); nullptr if none.
  template <class T>
  T* Find() const {
    for (auto& c : parts_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> out;
    for (auto& c : parts_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }

  const std::vector<std::unique_ptr<Part>>& parts() const { return parts_; }
  /// The behaviours among the parts, in the order they were attached.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

 private:
  friend class Scene;
  void AttachPart(std::unique_ptr<Part> c);
  void NotifyShown(bool shown);

  Scene* scene_;
  std::string name_;
  std::string tag_;
  bool shownSelf_ = true;
  bool removed_ = false;
  bool settled_ = false;  ///< woken at a settle point at least once
  bool queued_ = true;    ///< waiting for the next settle point
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Part>> parts_;
  std::vector<Behaviour*> behaviours_;
};

}  // namespace fc
