/*
 * Flattens a document that names a base into one that stands alone. The base is read from the
 * folder and resolved first, by recursion, and then the document's own members are laid over it,
 * so the deepest base is the ground and the nearest document has the last word. `out` is written
 * only on success; on failure each level puts its file's path in front of `error` as the recursion
 * unwinds.
 */
#include "assembly/TableBase.h"

#include <fstream>

namespace fc {

namespace {

// The first document has depth 0, so a table may stand on a chain of four bases; the fourth must
// not name another.
constexpr int kMaxDepth = 4;

using nlohmann::json;

/// The index of the object named `name` in a list of objects, or -1.
long IndexOf(const json& objects, const std::string& name) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const json& o = objects[i];
    if (o.is_object() && o.contains("name") && o["name"] == name) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace

bool TableBase::Resolve(const json& doc, json* out, std::string* error, int depth) const {
  if (!doc.is_object() || !doc.contains("base")) {
    *out = doc;
    return true;
  }
  const json& baseName = doc["base"];
  // The type is tested first because `get<std::string>()` throws on anything else, and emptiness
  // before `front()`, which needs a character.
  if (!baseName.is_string() || baseName.get<std::string>().empty() ||
      baseName.get<std::string>().find_first_of("/\\") != std::string::npos ||
      baseName.get<std::string>().front() == '.') {
    *error = "/base: the base is the name of a table in the same folder";
    return false;
  }
  if (depth >= kMaxDepth) {
    *error = "/base: bases nest too deep (a table that is its own base?)";
    return false;
  }
  const std::string path = folder_ + "/" + baseName.get<std::string>() + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "/base: cannot open the base table " + path;
    return false;
  }
  // As deep as the loader allows the table itself; a deeper base is not
  // a table (and would strain the stack).
  const json::parser_callback_t depthLimit = [](int depth, json::parse_event_t, json&) { return depth <= 32; };
  // The last argument turns exceptions off: malformed text comes back as a discarded value.
  json base = json::parse(in, depthLimit, false);
  if (base.is_discarded()) {
    *error = "/base: the base table " + path + " is not valid JSON";
    return false;
  }
  json whole;
  if (!Resolve(base, &whole, error, depth + 1)) {
    *error = path + ": " + *error;
    return false;
  }
  // A document without a base is copied as it is, even an array or a number, so the merge below
  // needs this test.
  if (!whole.is_object()) {
    *error = "/base: the base table " + path + " is not a table";
    return false;
  }

  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    if (key == "base") continue;
    if (key == "templates" && it.value().is_object() && whole.contains("templates") && whole["templates"].is_object()) {
      for (auto t = it.value().begin(); t != it.value().end(); ++t) whole["templates"][t.key()].merge_patch(t.value());
    } else if (key == "objects" && it.value().is_array() && whole.contains("objects") && whole["objects"].is_array()) {
      json& objects = whole["objects"];
      for (const json& o : it.value()) {
        if (o.is_object() && o.contains("replaces") && o["replaces"].is_string()) {
          // The replacement keeps the old object's position in the list and may carry a new name.
          json copy = o;
          copy.erase("replaces");
          const long at = IndexOf(objects, o["replaces"].get<std::string>());
          if (at < 0) {
            *error = "/objects: \"replaces\": the base has no object named " + o["replaces"].dump();
            return false;
          }
          objects[static_cast<std::size_t>(at)] = copy;
          continue;
        }
        // The search covers objects added earlier in this loop, so a second entry with the same
        // new name is merged onto the first.
        const long at = o.is_object() && o.contains("name") && o["name"].is_string()
                            ? IndexOf(objects, o["name"].get<std::string>())
                            : -1;
        if (at < 0)
          objects.push_back(o);
        else
          objects[static_cast<std::size_t>(at)].merge_patch(o);
      }
    } else {
      whole[key] = it.value();
    }
  }
  *out = std::move(whole);
  return true;
}

}  // namespace fc
