#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Listener.h"
#include "engine/SoundSource.h"
#include "engine/Camera.h"
#include "engine/Shape.h"
#include "engine/Hinge.h"
#include "engine/Look.h"
#include "engine/Body.h"
#include "engine/Text3D.h"
#include "assembly/TableFactory.h"

namespace fc {

/// One behaviour of an object as a table file describes it, checked: its
/// kind and the values of the fields the file sets. Names of objects are
/// kept as names and found when the table is built.
struct BehaviourData {
  const TableFactory::Kind* kind = nullptr;
  struct Value {
    const TableFactory::Field* field;
    TableFactory::FieldValue value;  ///< all but object and text references
    std::string objectName;          ///< Object and Text3DRef fields
  };
  std::vector<Value> values;
};

/// One object (or template) of a table file, checked: its place and the
/// parts to attach, as unattached copies of the parts.
struct ObjectData {
  std::string name;
  std::string tag;
  std::string place;  ///< JSON pointer of the object in the file, for messages
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool shown = true;
  std::optional<Body> body;
  std::vector<Shape> shapes;
  std::optional<Hinge> hinge;
  std::string hingeJoinedTo;  ///< object name, empty for the world
  std::optional<Look> look;
  std::optional<SoundSource> sound;
  std::optional<Text3D> text;
  std::optional<Camera> camera;
  std::optional<Listener> listener;
  std::vector<BehaviourData> behaviours;
};

/// A whole table file, checked.
struct TableData {
  std::string name;
  std::string orientation = "portrait";
  glm::vec2 gravity{0.0f, -9.81f};
  float physicsRate = 480.0f;
  std::string ball;  ///< the template GameManager makes balls from
  std::vector<ObjectData> templates;
  std::vector<ObjectData> objects;
};

}  // namespace fc
