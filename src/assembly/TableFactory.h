#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/ObjectTemplate.h"

namespace fc {

class Behaviour;
class SceneObject;
class Text3D;

/// The behaviours a table file may put on its objects, by name, with their
/// fields: what the loader may set, of which kind, and what the object must
/// carry for the behaviour to work. A table that names an unknown behaviour
/// or field, or gives a field a value of the wrong kind, is refused at load.
///
///   const TableFactory::Kind* k = TableFactory::Default().Find("OneRunScript");
///   Behaviour& b = k->create(object);
///   k->FindField("score")->set(b, FieldValue{2});
class TableFactory {
 public:
  /// What a field holds, as the table file writes it.
  enum class FieldKind {
    Float,     ///< a number
    Int,       ///< an integer
    Bool,      ///< true or false
    Text,      ///< a string
    Clip,      ///< a string naming a sound the mixer knows
    Axis,      ///< a string naming an input axis
    Template,  ///< a string naming a template of the table
    Object,    ///< a string naming an object of the table
    Text3DRef  ///< a string naming an object of the table that carries a text
  };
  using FieldValue = std::variant<float, int, bool, std::string, TemplateRef, SceneObject*, Text3D*>;

  /// Parts of an object a behaviour relies on.
  enum class PartKind { Body, Shape, Hinge, Sound, Camera, Listener };

  struct Field {
    std::string name;
    FieldKind kind;
    std::function<void(Behaviour&, const FieldValue&)> set;
    /// For Object fields: the parts the named object must carry.
    std::vector<PartKind> objectNeeds;
  };

  struct Kind {
    std::string name;
    std::function<Behaviour&(SceneObject&)> create;
    std::vector<Field> fields;
    std::vector<PartKind> needs;  ///< parts its own object must carry
    const Field* FindField(const std::string& field) const;
  };

  /// Every behaviour of the game that lives on a table.
  static const TableFactory& Default();

  const Kind* Find(const std::string& name) const;
  const std::vector<Kind>& kinds() const { return kinds_; }
  void Add(Kind kind) { kinds_.push_back(std::move(kind)); }

  static const char* NameOf(FieldKind kind);
  static const char* NameOf(PartKind part);
  /// The sound clips the window's mixer makes.
  static const std::vector<std::string>& Clips();
  static bool IsClip(const std::string& name);
  /// The input axes the platform feeds.
  static bool IsAxis(const std::string& name);

 private:
  std::vector<Kind> kinds_;
};

}  // namespace fc
