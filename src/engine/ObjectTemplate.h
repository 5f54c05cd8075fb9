#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fc {

class SceneObject;

/// A recipe for objects made during play (the ball, the floating texts).
/// `build` attaches the parts; the scene then wakes the new object.
struct ObjectTemplate {
  std::string name;
  std::string tag;
  std::function<void(SceneObject&)> build;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

}  // namespace fc
