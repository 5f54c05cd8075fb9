#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"

namespace fc {

class SceneObject;
class Scene;
class TableFactory;

/// A table built into a scene from its data file.
struct LoadedTable {
  std::string name;
  std::string file;
  std::string orientation;  ///< "portrait" or "landscape"
  /// The template balls are made from: set it as `GameManager::ballTemplate`.
  TemplateRef ball;
  std::map<std::string, TemplateRef> templates;
  std::vector<SceneObject*> objects;  ///< in file order

  TemplateRef Template(const std::string& templateName) const;
  SceneObject* Object(const std::string& objectName) const;
};

/// Reads a table file (data/tables/<name>.json) and builds its objects into
/// a scene: walls, targets, bats, bowlers, run-up points, cameras, with
/// their behaviours from the factory; sets the scene's gravity and physics
/// rate. Checks the whole file before it creates anything: a broken file
/// leaves the scene as it was and returns false, with an error naming the
/// file, the place (a JSON pointer, and the object's name) and what is wrong.
///
///   LoadedTable table;
///   std::string error;
///   if (!TableLoader().LoadFile(scene, TableLoader::PathFor(dataDir, "default"), &table, &error)) {
///     std::cerr << error << "\n";
///     return 2;
///   }
///   gameManager.ballTemplate = table.ball;
///
/// The file format is described in data/tables/README.md.
class TableLoader {
 public:
  /// Table files larger than this, or nested deeper, are refused unread.
  static constexpr std::size_t kMaxFileBytes = 8u << 20;
  static constexpr int kMaxDepth = 32;

  TableLoader();
  explicit TableLoader(const TableFactory& factory) : factory_(&factory) {}

  /// Also refuses a table an innings cannot be played on (no objects, no
  /// run-up point, no stumps, a ball that does not move): for the game's
  /// own table, not for the pieces tests and tools build.
  TableLoader& RequirePlayable() {
    playable_ = true;
    return *this;
  }

  bool LoadFile(Scene& scene, const std::string& path, LoadedTable* out, std::string* error) const;
  /// The same from the text of a file; `file` names it in messages.
  bool LoadText(Scene& scene, const std::string& text, const std::string& file, LoadedTable* out,
                std::string* error) const;

  static std::string PathFor(const std::string& dataDir, const std::string& table);
  /// Whether `table` names a table of data/tables/ and nothing else: letters,
  /// digits, '-' and '_' only, so no path can reach another folder.
  static bool IsTableName(const std::string& table);

 private:
  const TableFactory* factory_;
  bool playable_ = false;
};

}  // namespace fc
