#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace fc {

/// A table file may name a base table (`"base": "default"`) and list only
/// what differs from it, so a wall mended in the base is mended in every
/// table built on it. `Resolve` turns such a document into a whole one:
///   - top-level members replace the base's (`name`, `about`, `gravity`...);
///   - `templates` are merged by template name (a JSON merge patch each);
///   - `objects` are merged by object name: a listed object that the base
///     has is merge-patched onto it (arrays, such as `behaviours`, are
///     replaced whole; a member set to null is removed); an object with
///     `"replaces": "Name"` takes that base object's place whole; any other
///     listed object is added at the end.
/// Bases may have bases, up to a few levels; a loop or a missing base is an
/// error naming the file.
class TableBase {
 public:
  /// `folder` is where the file's base tables are looked for.
  explicit TableBase(std::string folder) : folder_(std::move(folder)) {}

  /// Fills `out` with the whole document; false with `error` set when a base
  /// cannot be read.
  bool Resolve(const nlohmann::json& doc, nlohmann::json* out, std::string* error, int depth = 0) const;

 private:
  std::string folder_;
};

}  // namespace fc
