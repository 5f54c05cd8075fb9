#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assembly/TableData.h"

namespace fc {

class TableFactory;
class TableNode;

/// What is wrong with a table file, and where: a JSON pointer into the
/// document and the name of the object it belongs to (empty at the top).
struct TableError : std::runtime_error {
  TableError(std::string pointer, std::string object, const std::string& what)
      : std::runtime_error(what), pointer(std::move(pointer)), object(std::move(object)) {}
  std::string pointer;
  std::string object;
};

/// Turns a parsed table document into a checked `TableData`: every key
/// known, every value of its kind, every name it refers to present.
/// Throws `TableError` at the first fault.
class TableReader {
 public:
  explicit TableReader(const TableFactory& factory) : factory_(factory) {}
  TableData Read(const nlohmann::json& doc);

 private:
  ObjectData ReadObject(const TableNode& n, bool isTemplate);
  void ReadShape(const TableNode& n, ObjectData& o);
  void ReadBody(const TableNode& n, ObjectData& o);
  void ReadHinge(const TableNode& n, ObjectData& o);
  void ReadLook(const TableNode& n, ObjectData& o);
  void ReadSound(const TableNode& n, ObjectData& o);
  void ReadText(const TableNode& n, ObjectData& o);
  void ReadCamera(const TableNode& n, ObjectData& o);
  BehaviourData ReadBehaviour(const TableNode& n);
  void CheckReferences(const TableData& t);
  void CheckNeeds(const ObjectData& o);

  const TableFactory& factory_;
  std::string object_;  ///< the object being read, for messages
  /// References to check once every name is known.
  struct Reference {
    std::string pointer, object, name;
    TableFactory::FieldKind kind;
    std::vector<TableFactory::PartKind> needs;
  };
  std::vector<Reference> references_;
};

}  // namespace fc
