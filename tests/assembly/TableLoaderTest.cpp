/*
 * Loads tables from JSON text and from files and checks the message for a broken one and the
 * objects built from a good one. Doc wraps the object under test in a small table, which LoadText
 * reads into the scene of a new fixture; LoadedTable then gives the objects and templates by name.
 * The last test loads the shipped tables from the data folder and checks that the pieces a game
 * needs are there, in the right number.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Shape.h"
#include "engine/SceneObject.h"
#include "engine/Hinge.h"
#include "engine/Scene.h"
#include "playfield/AxisFlipperBat.h"
#include "playfield/Bot.h"
#include "playfield/BumperHatScript.h"
#include "playfield/CameraSwitch.h"
#include "playfield/CatchPowerPlayScript.h"
#include "playfield/CatchScript.h"
#include "playfield/DotScript.h"
#include "playfield/FourRunScript.h"
#include "playfield/GameFormatText.h"
#include "playfield/OneRunScript.h"
#include "playfield/PlungerBowlScript.h"
#include "playfield/SixRunScript.h"
#include "playfield/StumpsScript.h"
#include "playfield/TwoRunScript.h"
#include "playfield/WideBallScript.h"
#include "assembly/TableLoader.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// A small valid table with `object` as its one object (JSON text).
std::string Doc(const std::string& object, const std::string& ball = "Ball") {
  // The text is put into the objects array as it stands, so it may hold several objects separated
  // by commas, as two of the broken cases do. A ball name other than Ball or Text leaves the
  // table's ball pointing at no template.
  return R"({"name": "t", "ball": ")" + ball +
         R"(", "templates": {"Ball": {"tag": "Ball"}, "Text": {"text": {}}}, "objects": [)" + object + "]}";
}

TEST(TableLoader, ABrokenFileNamesThePlaceAndWhatIsWrong) {
  struct Case {
    const char* why;
    std::string doc;
    // Each part must occur somewhere in the message, in whatever order.
    std::vector<std::string> says;
  };
  // Gives an object a valid shape, so that what the loader finds wrong is the one thing the case
  // is about.
  const std::string box = R"("shape": {"form": "box", "size": [1, 1]})";
  // Places are JSON pointers, with entries counted from 0, so the second of two objects named A is
  // reported at /objects/1/name. In the polygon the path turns left at (2, 0), with a cross
  // product of 0.4, but right at (1, 0.2), with -1.8, so it is not convex. The camera case refers
  // to an object that does exist and only lacks a camera.
  const Case cases[] = {
      {"bad JSON", "{\"name\": \"t\", ", {"t.json: byte ", "not valid JSON"}},
      {"unknown behaviour",
       Doc(R"({"name": "A", "behaviours": [{"type": "NoSuchScript"}]})"),
       {"/objects/0/behaviours/0/type", "(object \"A\")", "unknown behaviour \"NoSuchScript\""}},
      {"field of the wrong type",
       Doc(R"({"name": "A", )" + box + R"(, "behaviours": [{"type": "OneRunScript", "fields": {"score": "one"}}]})"),
       {"/objects/0/behaviours/0/fields/score", "OneRunScript.score takes an integer, got the string \"one\""}},
      {"a number field given text",
       Doc(R"({"name": "A", )" + box + R"(, "behaviours": [{"type": "Bot", "fields": {"maxPowerAI": "1"}}]})"),
       {"/objects/0/behaviours/0/fields/maxPowerAI", "takes a number"}},
      {"missing template",
       Doc(R"({"name": "A", )" + box +
           R"(, "behaviours": [{"type": "OneRunScript", "fields": {"FloatingTextTemplate": "Nope"}}]})"),
       {"/objects/0/behaviours/0/fields/FloatingTextTemplate", "no template named \"Nope\""}},
      {"no ball template", Doc(R"({"name": "A"})", "Nope"), {"t.json: /ball: no template named \"Nope\""}},
      {"misspelt key", Doc(R"({"name": "A", "colider": {}})"), {"/objects/0/colider", "unknown key \"colider\""}},
      {"unknown field",
       Doc(R"({"name": "A", )" + box + R"(, "behaviours": [{"type": "DotScript", "fields": {"dots": 1}}]})"),
       {"DotScript has no field \"dots\""}},
      {"a bat without its hinge",
       Doc(R"({"name": "Bat", "body": {}, )" + box +
           R"(, "sound": {"clip": "bat"}, "behaviours": [{"type": "LeftFlipperBatScript"}]})"),
       {"/objects/0/behaviours/0", "(object \"Bat\")", "LeftFlipperBatScript needs a \"hinge\""}},
      {"unknown sound",
       Doc(R"({"name": "A", "sound": {"clip": "boing"}})"),
       {"/objects/0/sound/clip", "no sound named \"boing\""}},
      {"unknown axis",
       Doc(R"({"name": "Bat", "body": {}, )" + box + R"(, "hinge": {}, "sound": {"clip": "bat"},)" +
           R"( "behaviours": [{"type": "FlipperBatScript", "fields": {"inputName": "Fire1"}}]})"),
       {"fields/inputName", "no input axis named \"Fire1\""}},
      {"two objects of one name",
       Doc(R"({"name": "A"}, {"name": "A"})"),
       {"/objects/1/name", "a second object named \"A\""}},
      {"a polygon that is not convex",
       Doc(R"({"name": "A", "shape": {"form": "polygon", "points": [[0, 0], [2, 0], [1, 0.2], [1, 2]]}})"),
       {"/objects/0/shape/points", "convex"}},
      {"a camera switch without cameras",
       Doc(R"({"name": "A"}, {"name": "S", "behaviours": [{"type": "CameraSwitch", "fields": {"cameraOne": "A"}}]})"),
       {"/objects/1/behaviours/0/fields/cameraOne", "(object \"S\")", "\"A\" needs a \"camera\""}},
      {"a reference to no object",
       Doc(R"({"name": "L", "behaviours": [{"type": "GameFormatText", "fields": {"ODItextformat": "Label"}}]})"),
       {"fields/ODItextformat", "no object named \"Label\""}},
      {"a hinge without a body", Doc(R"({"name": "A", "hinge": {}})"), {"/objects/0/hinge", "needs a body"}},
  };
  for (const Case& c : cases) {
    test::SceneFixture f;
    std::string error;
    // The caller may pass null when it does not want the loaded table back.
    EXPECT_FALSE(TableLoader().LoadText(f.scene(), c.doc, "t.json", nullptr, &error)) << c.why;
    for (const std::string& part : c.says) EXPECT_NE(error.find(part), std::string::npos) << c.why << ": " << error;
    // A table must leave the scene empty even when its mistake comes late, as in the second of two
    // objects; the first must not have been added by then.
    EXPECT_TRUE(f.scene().objects().empty()) << c.why << ": nothing is built from a broken file";
  }
}

TEST(TableLoader, AMissingFileSaysSo) {
  test::SceneFixture f;
  std::string error;
  // The message is compared whole: it starts with the path as given, where the errors in a table's
  // text start with the name passed to LoadText.
  EXPECT_FALSE(TableLoader().LoadFile(f.scene(), "/nonexistent/none.json", nullptr, &error));
  EXPECT_EQ(error, "/nonexistent/none.json: cannot open the table file");
}

TEST(TableLoader, BuildsPartsAndFieldsAsWritten) {
  test::SceneFixture f;
  const std::string doc = Doc(R"({"name": "Four", "position": [1, 2], "rotation": 90,
      "shape": {"form": "circle", "radius": 0.4, "restitution": 0.6},
      "behaviours": [{"type": "FourRunScript", "fields": {"score": 4, "ball": 1, "displayFour": "FOUR",
                      "FloatingTextTemplate": "Text", "FlashingTextTemplate": null}}]})");
  LoadedTable t;
  std::string error;
  ASSERT_TRUE(TableLoader().LoadText(f.scene(), doc, "t.json", &t, &error)) << error;
  SceneObject* four = t.Object("Four");
  ASSERT_NE(four, nullptr);
  // A position in the file has two numbers; the third, z, becomes 0.
  EXPECT_EQ(four->position, glm::vec3(1, 2, 0));
  EXPECT_NEAR(four->Find<Shape>()->radius, 0.4f, 1e-6f);
  auto* s = four->Find<FourRunScript>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->score, 4);
  EXPECT_EQ(s->displayFour, "FOUR");
  // Compares addresses: the field must point at the very template the table holds, not at a copy
  // of it. A null in the file gives a null pointer, as the next check shows.
  EXPECT_EQ(s->FloatingTextTemplate, t.Template("Text"));
  EXPECT_EQ(s->FlashingTextTemplate, nullptr);
  EXPECT_EQ(t.ball, t.Template("Ball"));
  EXPECT_EQ(t.ball->tag, "Ball");
}

/// What every shipped table must hold for the game to be played on it.
TEST(TableLoader, TheShippedTablesHoldAWholeGame) {
  struct Case {
    const char* table;
    // Tells which bowler the table has: a plunger worked by the player, or else the Bot. The
    // counts below demand exactly one of the two.
    bool plunger;
  };
  for (const Case& c : {Case{"default", false}, Case{"plunger", true}}) {
    SCOPED_TRACE(c.table);
    test::SceneFixture f;
    LoadedTable t;
    std::string error;
    ASSERT_TRUE(TableLoader().LoadFile(f.scene(), TableLoader::PathFor(FC_SOURCE_DIR "/data", c.table), &t, &error))
        << error;
    Scene& s = f.scene();
    // Counts the table's objects that carry a behaviour of the given kind; an object with two of
    // them still counts once. The argument is a null pointer that serves only to pass the type,
    // and it is never followed.
    auto count = [&](auto* kind) {
      using K = std::remove_pointer_t<decltype(kind)>;
      int n = 0;
      for (SceneObject* o : t.objects) n += o->Find<K>() ? 1 : 0;
      return n;
    };
    EXPECT_GE(count(static_cast<OneRunScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<TwoRunScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<FourRunScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<SixRunScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<DotScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<WideBallScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<BumperHatScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<CatchScript*>(nullptr)), 1);
    EXPECT_GE(count(static_cast<CatchPowerPlayScript*>(nullptr)), 1);
    // From here on the numbers are exact. Scoring spots, bumpers and catchers above may occur more
    // than once, but there is one set of stumps and one bat on each side.
    EXPECT_EQ(count(static_cast<StumpsScript*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<LeftFlipperBatScript*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<RightFlipperBatScript*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<PlungerBowlScript*>(nullptr)), c.plunger ? 1 : 0);
    EXPECT_EQ(count(static_cast<Bot*>(nullptr)), c.plunger ? 0 : 1);
    EXPECT_EQ(count(static_cast<CameraSwitch*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<GameFormatText*>(nullptr)), 1);
    EXPECT_FALSE(s.AllTagged("Runup").empty());
    // These names are part of what a table must provide: the lookups are followed without a check,
    // so a renamed bat or set of stumps would crash the test and not just fail it.
    EXPECT_EQ(s.FindByName("LeftBat")->Find<LeftFlipperBatScript>()->inputName, AxisName::LeftBat);
    EXPECT_EQ(s.FindByName("RightBat")->Find<RightFlipperBatScript>()->inputName, AxisName::RightBat);
    // As a sensor the shape reports the ball's touch without pushing it back.
    EXPECT_TRUE(s.FindByName("Stumps")->Find<Shape>()->sensor);
    EXPECT_EQ(s.FindByName("Stumps")->Find<StumpsScript>()->howout, "Bowled!");
    ASSERT_NE(t.ball, nullptr);
    EXPECT_EQ(t.ball->tag, "Ball");
    EXPECT_EQ(t.orientation, "portrait");
  }
}

}  // namespace
}  // namespace fc
