/*
 * Merges small tables onto base tables written to a temporary folder and compares the outcome.
 * TableBase is given the folder, and Resolve turns a table that names a base into one whole table,
 * or returns false with a message. The first test looks at one value of the merged table per case,
 * the second at the message.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assembly/TableBase.h"
#include "platform/TempFolder.h"

namespace fc {
namespace {

using nlohmann::json;

/// The base every case builds on: two objects and a template.
const char* kBase = R"({
  "name": "base", "ball": "Ball", "gravity": [0, -9],
  "templates": {"Ball": {"tag": "Ball", "body": {"mass": 1}}},
  "objects": [
    {"name": "Wall", "position": [1, 2], "shape": {"form": "box", "size": [1, 1]}},
    {"name": "Bowler", "behaviours": [{"type": "Bot"}]}
  ]})";

TEST(TableBase, ATableListsOnlyWhatDiffersFromItsBase) {
  test::TempFolder dir;
  dir.WriteFile("base.json", kBase);
  struct Case {
    const char* why;
    const char* doc;
    const char* pointer;
    const char* expected;  ///< JSON of the value at `pointer` after merging
  };
  // Objects are matched by name, not by place: Wall is entry 0, Bowler entry 1, and an unknown
  // name is added as entry 2. Within an object, members that are not mentioned stay, but an array
  // is replaced whole, so [3, 4] takes the place of [1, 2].
  const Case cases[] = {
      {"top level replaces", R"({"base": "base", "name": "mine"})", "/name", R"("mine")"},
      {"the rest of the base stays", R"({"base": "base", "name": "mine"})", "/gravity", "[0, -9]"},
      {"an object is patched by name", R"({"base": "base", "objects": [{"name": "Wall", "position": [3, 4]}]})",
       "/objects/0", R"({"name": "Wall", "position": [3, 4], "shape": {"form": "box", "size": [1, 1]}})"},
      {"null removes a member", R"({"base": "base", "objects": [{"name": "Wall", "shape": null}]})", "/objects/0",
       R"({"name": "Wall", "position": [1, 2]})"},
      {"replaces takes the place whole", R"({"base": "base", "objects": [{"replaces": "Bowler", "name": "Plunger"}]})",
       "/objects/1", R"({"name": "Plunger"})"},
      {"a new object goes at the end", R"({"base": "base", "objects": [{"name": "Post"}]})", "/objects/2",
       R"({"name": "Post"})"},
      {"a template is patched by name", R"({"base": "base", "templates": {"Ball": {"body": {"mass": 2}}}})",
       "/templates/Ball", R"({"tag": "Ball", "body": {"mass": 2}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    json whole;
    std::string error;
    ASSERT_TRUE(TableBase(dir.path()).Resolve(json::parse(c.doc), &whole, &error)) << error;
    // The merged table must stand alone, without the key that named its base.
    EXPECT_FALSE(whole.contains("base"));
    // Both sides are parsed JSON, so spacing and the order of members do not matter. A pointer
    // that leads nowhere makes at() throw.
    EXPECT_EQ(whole.at(json::json_pointer(c.pointer)), json::parse(c.expected));
  }
}

TEST(TableBase, AMissingOrLoopingBaseIsAnErrorNamingIt) {
  test::TempFolder dir;
  // The table names itself as its base, so only a limit on depth can end the search.
  dir.WriteFile("loop.json", R"({"base": "loop"})");
  dir.WriteFile("base.json", kBase);
  struct Case {
    const char* doc;
    const char* says;
  };
  const Case cases[] = {
      {R"({"base": "nowhere"})", "nowhere.json"},
      {R"({"base": "../outside"})", "the name of a table in the same folder"},
      {R"({"base": 3})", "the name of a table"},
      {R"({"base": "loop"})", "nest too deep"},
      {R"({"base": "base", "objects": [{"replaces": "Nobody"}]})", "no object named \"Nobody\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    json whole;
    std::string error;
    EXPECT_FALSE(TableBase(dir.path()).Resolve(json::parse(c.doc), &whole, &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace fc
