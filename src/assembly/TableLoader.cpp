/*
 * Loads a table in two stages. First the text is parsed, joined with its bases, read into a
 * `TableData` and checked; a failure in this stage returns false and leaves the scene and `out`
 * untouched. Then the scene is filled: templates are made as empty shells before their build
 * functions are set, and objects are created before parts are attached, so a name can refer to an
 * entry later in the file. Template build functions outlive the load and find objects in the scene
 * when a copy is made.
 */
#include "assembly/TableLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "assembly/TableBase.h"
#include "assembly/TableChecks.h"
#include "assembly/TableFactory.h"
#include "assembly/TableReader.h"

namespace fc {

namespace {

using Resolver = std::function<SceneObject*(const std::string&)>;
using TemplateResolver = std::function<TemplateRef(const std::string&)>;

/// Attaches the parts of a checked object. References to other objects are
/// found through `resolve`, templates through `templates`.
void Build(SceneObject& o, const ObjectData& desc, const TemplateResolver& templates, const Resolver& resolve) {
  // The body before its shapes, the hinge after both.
  if (desc.body) o.Attach<Body>(*desc.body);
  for (const Shape& c : desc.shapes) o.Attach<Shape>(c);
  if (desc.hinge) {
    auto& h = o.Attach<Hinge>(*desc.hinge);
    // With no name given, the hinge keeps the value it was copied with, which stands for the
    // world.
    if (!desc.hingeJoinedTo.empty()) h.joinedTo = resolve(desc.hingeJoinedTo);
  }
  if (desc.look) o.Attach<Look>(*desc.look);
  if (desc.sound) o.Attach<SoundSource>(*desc.sound);
  if (desc.text) o.Attach<Text3D>(*desc.text);
  if (desc.camera) o.Attach<Camera>(*desc.camera);
  if (desc.listener) o.Attach<Listener>(*desc.listener);
  for (const BehaviourData& b : desc.behaviours) {
    // Behaviours come after all the other parts of their object, in the order the file lists them.
    Behaviour& made = b.kind->create(o);
    for (const BehaviourData::Value& v : b.values) {
      using FK = TableFactory::FieldKind;
      // References were kept as names because the objects did not exist when the file was read;
      // here they become pointers. Other kinds already hold their final value.
      switch (v.field->kind) {
        // An empty name means no template and must not reach the lookup, which throws on a name it
        // does not hold.
        case FK::Template: v.field->set(made, v.objectName.empty() ? TemplateRef{} : templates(v.objectName)); break;
        case FK::Object: v.field->set(made, resolve(v.objectName)); break;
        case FK::Text3DRef: {
          SceneObject* target = resolve(v.objectName);
          // The setter expects a `Text3D*` in the variant, even when it is null.
          v.field->set(made, target ? target->Find<Text3D>() : static_cast<Text3D*>(nullptr));
          break;
        }
        default: v.field->set(made, v.value); break;
      }
    }
  }
  if (!desc.shown) o.SetShown(false);
}

}  // namespace

// The default factory lives as long as the program, so a plain pointer is enough.
TableLoader::TableLoader() : factory_(&TableFactory::Default()) {}

std::string TableLoader::PathFor(const std::string& dataDir, const std::string& table) {
  // Joins the parts as they stand; `IsTableName` is the test that keeps slashes and dots out of
  // `table`.
  return dataDir + "/tables/" + table + ".json";
}

bool TableLoader::IsTableName(const std::string& table) {
  if (table.empty() || table.size() > 64) return false;
  // Spelled-out ranges keep the answer independent of the locale, which `isalnum` would not.
  return std::all_of(table.begin(), table.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

TemplateRef LoadedTable::Template(const std::string& templateName) const {
  auto it = templates.find(templateName);
  return it == templates.end() ? TemplateRef{} : it->second;
}

SceneObject* LoadedTable::Object(const std::string& objectName) const {
  // The first object of that name wins; the pointers are valid only while the scene keeps the
  // objects.
  for (SceneObject* o : objects)
    if (o->name() == objectName) return o;
  return nullptr;
}

bool TableLoader::LoadFile(Scene& scene, const std::string& path, LoadedTable* out, std::string* error) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // The folder is listed only when the caller wants a message.
    if (error) {
      // Name the tables that are there, so a mistyped --table is easy to mend.
      namespace fs = std::filesystem;
      std::vector<std::string> found;
      // With an error code, a folder that cannot be opened gives an empty list instead of an
      // exception.
      std::error_code ec;
      for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ec))
        if (entry.path().extension() == ".json") found.push_back(entry.path().stem().string());
      std::sort(found.begin(), found.end());
      std::string list;
      for (const auto& name : found) list += (list.empty() ? "" : ", ") + name;
      *error = path + ": cannot open the table file" + (list.empty() ? "" : " (tables there: " + list + ")");
    }
    return false;
  }
  std::string text;
  char chunk[65536];
  // The last read usually falls short and fails, yet has delivered bytes, which `gcount` reveals.
  // A file of 70000 bytes comes as 65536 and then 4464.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Tested after each chunk, so an oversized file is dropped at most one chunk past the limit.
    if (text.size() > kMaxFileBytes) {
      if (error) *error = path + ": the table file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
      return false;
    }
  }
  return LoadText(scene, text, path, out, error);
}

bool TableLoader::LoadText(Scene& scene, const std::string& text, const std::string& file, LoadedTable* out,
                           std::string* error) const {
  TableData desc;
  try {
    // Repeated here because `LoadText` can be called without `LoadFile`.
    if (text.size() > kMaxFileBytes) throw TableError("/", "", "the table file is too large");
    // Deeper than any table needs: refused before it can strain the stack.
    const nlohmann::json::parser_callback_t depthLimit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxDepth)
        throw TableError("/", "", "values nest deeper than " + std::to_string(kMaxDepth) + " levels");
      return true;
    };
    const nlohmann::json doc = nlohmann::json::parse(text, depthLimit);
    nlohmann::json whole;
    std::string why;
    // A bare file name has no parent path, so its bases are looked for in the current directory.
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (!TableBase(folder.empty() ? "." : folder).Resolve(doc, &whole, &why)) {
      if (error) *error = file + ": " + why;
      return false;
    }
    desc = TableReader(*factory_).Read(whole);
    if (playable_) TableChecks::CheckPlayable(desc);
  } catch (const nlohmann::json::parse_error& e) {
    // This handler must stand before the next one, which catches the base class and would lose the
    // byte position.
    if (error) *error = file + ": byte " + std::to_string(e.byte) + ": not valid JSON (" + e.what() + ")";
    return false;
  } catch (const nlohmann::json::exception& e) {
    // A number beyond a double (1e400) and the like.
    if (error) *error = file + ": not a table this game can read (" + e.what() + ")";
    return false;
  } catch (const TableError& e) {
    if (error)
      *error = file + ": " + e.pointer + (e.object.empty() ? "" : " (object \"" + e.object + "\")") + ": " + e.what();
    return false;
  }

  // Everything is checked: from here on nothing fails.
  LoadedTable table;
  table.name = desc.name;
  table.file = file;
  table.orientation = desc.orientation;
  std::map<std::string, std::shared_ptr<ObjectTemplate>> made;
  // Every template gets its address first, so templates can name each other in any order, even in
  // a circle.
  for (const ObjectData& t : desc.templates) made[t.name] = std::make_shared<ObjectTemplate>();
  for (auto& [name, t] : made) table.templates[name] = t;
  for (const ObjectData& t : desc.templates) {
    ObjectTemplate& tmpl = *made[t.name];
    tmpl.name = t.name;
    tmpl.tag = t.tag;
    // A copy made during play finds the table's objects by name. Templates
    // hold each other weakly: whoever uses a template keeps it.
    std::map<std::string, std::weak_ptr<const ObjectTemplate>> weak(table.templates.begin(), table.templates.end());
    // `t` and `weak` are captured by value because `desc` and `table` are gone when the function
    // runs.
    tmpl.build = [t, weak](SceneObject& o) {
      Build(
          o, t, [&weak](const std::string& n) { return weak.at(n).lock(); },
          [&o](const std::string& n) { return o.scene().FindByName(n); });
    };
  }
  table.ball = table.templates.at(desc.ball);

  std::map<std::string, SceneObject*> byName;
  // Objects are added to whatever the scene already holds; nothing is cleared first.
  for (const ObjectData& s : desc.objects) {
    SceneObject& o = scene.CreateObject(s.name, s.tag);
    o.position = s.position;
    o.rotation = s.rotation;
    byName[s.name] = &o;
    table.objects.push_back(&o);
  }
  // These two borrow local variables, which is fine because they are used only before this
  // function returns.
  const Resolver resolve = [&byName](const std::string& n) { return byName.at(n); };
  const TemplateResolver templates = [&table](const std::string& n) { return table.templates.at(n); };
  // `table.objects` was filled in the order of `desc.objects`, so one index serves both.
  for (std::size_t i = 0; i < desc.objects.size(); ++i) Build(*table.objects[i], desc.objects[i], templates, resolve);

  scene.physics().SetGravity(desc.gravity);
  // A rate of 480 steps a second gives a step of about 0.0021 s.
  scene.physics().fixedTimeStep = 1.0f / desc.physicsRate;
  // `out` may be null when only the filled scene is wanted.
  if (out) *out = std::move(table);
  return true;
}

}  // namespace fc
