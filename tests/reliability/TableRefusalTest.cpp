// Table files the physics library cannot hold, or an innings cannot be
// played on, are refused by the program with exit code 2 and the file, the
// place and the reason, instead of stopping it (Box2D's assertions abort)
// or running an innings that never ends.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

using nlohmann::json;

// Parsed from disk again on every call, so a case that edits its document leaves nothing behind
// for the next one. A file that cannot be opened gives the parser empty input, and it throws.
json ShippedTable() {
  std::ifstream in(std::string(FC_SOURCE_DIR) + "/data/tables/default.json");
  return json::parse(in);
}

// Returns a reference into `doc`, so an assignment through it changes the document itself. Use it
// at once: adding to or replacing the "objects" array can invalidate it. An unknown name throws,
// so renaming an object in the shipped table fails the case instead of leaving the table unbroken.
json& Object(json& doc, const std::string& name) {
  for (json& o : doc["objects"])
    if (o["name"] == name) return o;
  throw std::runtime_error("no object " + name);
}

// One unplayable table, given either as `change` or as `raw`; when `change` is set, its result
// replaces `raw`.
struct Case {
  const char* name;
  std::function<void(json&)> change;  // on the shipped table
  // Each part is searched for separately in the error output, so their order here does not matter.
  std::vector<std::string> says;      // beside the file name
  std::string raw = "";               // the file's text, when not JSON made here
};

// Apart from the two raw texts, every case spoils the shipped table in one respect. The numbers in
// the expected places are zero-based positions in its object list: OuterWall is 1, LeftBat 11,
// SixLeft 13. An object inserted ahead of them in default.json shifts these places.
TEST(TableRefusal, ATableTheGameCannotPlayIsRefusedWithExitTwoAndItsPlace) {
  const std::vector<Case> cases = {
      {"a number beyond a double",
       nullptr,
       {"number overflow"},
       R"({"name": "x", "gravity": [0, -1e400], "ball": "B", "objects": []})"},
      {"chain points closer than the physics allows",
       [](json& d) {
         // The first two points are only 0.001 apart; the third is far from both.
         Object(d, "OuterWall")["shape"]["points"] = {{-5, -10}, {-5, -9.999}, {5, -10}};
       },
       {"/objects/1/shape/points", "(object \"OuterWall\")", "closer than"}},
      {"polygon points that weld",
       [](json& d) {
         // The second and third points lie about 0.00014 apart, so welding them would leave a
         // triangle.
         Object(d, "LeftBat")["shape"]["points"] = {{0, 0}, {1, 0}, {1.0001, 0.0001}, {0, 1}};
       },
       {"/objects/11/shape/points", "weld"}},
      {"a tiny box on a moving body",
       [](json& d) {
         // Appended at the end, so the positions of the shipped objects stay as they are; the
         // expected place therefore carries no index.
         d["objects"].push_back({{"name", "Speck"},
                                 {"body", {{"type", "dynamic"}}},
                                 {"shape", {{"form", "box"}, {"size", {1e-7, 1e-7}}}}});
       },
       {"/shape/size", "(object \"Speck\")", "smaller side"}},
      {"a hinge joined to its own object",
       [](json& d) { Object(d, "LeftBat")["hinge"]["joinedTo"] = "LeftBat"; },
       {"/objects/11/hinge/joinedTo", "not to itself"}},
      {"no run-up points",
       [](json& d) {
         // The objects stay in the table and lose only their tag; all three must lose it, or a
         // run-up point would remain.
         for (const char* n : {"Runup1", "Runup2", "Runup3"}) Object(d, n)["tag"] = "";
       },
       {"/objects", "no run-up point"}},
      {"no stumps", [](json& d) { Object(d, "Stumps")["behaviours"] = json::array(); }, {"no stumps"}},
      {"an empty object list", [](json& d) { d["objects"] = json::array(); }, {"/objects", "needs objects"}},
      {"a static ball",
       [](json& d) { d["templates"]["Ball"]["body"]["type"] = "static"; },
       {"/templates/Ball/body/type", "dynamic body"}},
      {"a circle of radius 1e9",
       [](json& d) { Object(d, "SixLeft")["shape"]["radius"] = 1e9; },
       {"/objects/13/shape/radius", "a radius goes from"}},
      {"an integer beyond 64 bits read as -1",
       [](json& d) { Object(d, "One1")["behaviours"][0]["fields"]["score"] = 18446744073709551615ull; },
       {"fields/score", "integer out of range"}},
      {"a score value of 1e9",
       [](json& d) { Object(d, "One1")["behaviours"][0]["fields"]["score"] = 1000000000; },
       {"fields/score", "counts from 0 to 1000"}},
      {"negative damping",
       [](json& d) { Object(d, "LeftBat")["body"]["linearDamping"] = -1; },
       {"/objects/11/body/linearDamping", "damping"}},
      {"values nested past any table",
       nullptr,
       {"nest deeper"},
       R"({"name": "x", "about": )" + std::string(200, '[') + std::string(200, ']') + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    std::string text = c.raw;
    // A `std::function` made from nullptr tests false, and calling it would throw. The raw texts
    // need this path: 1e400, for one, exceeds the largest double (about 1.8e308), so no json value
    // could hold it and be dumped.
    if (c.change) {
      json doc = ShippedTable();
      c.change(doc);
      text = doc.dump(1);
    }
    const std::string file = folder.WriteFile("broken.json", text);
    const test::ProgramResult r = test::RunFlipperCricket({"--headless", "--memory-store", "--table-file", file});
    // An abort ends the process by a signal, so exit code 2 shows that the program itself turned
    // the table down.
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
    for (const std::string& part : c.says) EXPECT_NE(r.err.find(part), std::string::npos) << part << " in " << r.err;
  }
}

TEST(TableRefusal, AMissingObjectListBlamesNoTemplate) {
  json doc = ShippedTable();
  // The key itself goes, unlike the empty list above, so the place reported is the document's
  // root.
  doc.erase("objects");
  test::TempFolder folder;
  const std::string file = folder.WriteFile("t.json", doc.dump());
  const test::ProgramResult r = test::RunFlipperCricket({"--headless", "--memory-store", "--table-file", file});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(file + ": /: missing \"objects\""), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("(object"), std::string::npos) << "an object was blamed: " << r.err;
}

TEST(TableRefusal, TableTakesANameOfTheTablesFolderAndTableFileAnyFile) {
  // "../tables/default" and "default.json" both point at the shipped table, so it is the form of
  // the name that is refused, not an absent file.
  for (const char* name : {"../tables/default", "/etc/passwd", "sub/default", "..", "default.json", ""}) {
    const test::ProgramResult r = test::RunFlipperCricket({"--headless", "--memory-store", "--table", name});
    EXPECT_EQ(r.exitCode, 2) << name;
    EXPECT_NE(r.err.find("for --table"), std::string::npos) << name << ": " << r.err;
  }
  test::TempFolder folder;
  // The shipped table unchanged, but outside the tables folder; playing it to the end also shows
  // that the refusals above come from the edits.
  const std::string file = folder.WriteFile("mine.json", ShippedTable().dump());
  const test::ProgramResult r = test::RunFlipperCricket(
      {"--headless", "--memory-store", "--table-file", file, "--autoplay", "--innings", "1", "--seed", "4"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The trailing space keeps a count such as 10 from matching.
  EXPECT_NE(r.out.find("innings=1 "), std::string::npos) << r.out;
}

}  // namespace
}  // namespace fc
