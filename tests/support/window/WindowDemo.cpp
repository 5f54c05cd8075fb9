/*
 * Fills a scene with a fixed pinball-style table and its UI with a few sample widgets. Small
 * helpers create an object, place it and attach a Shape for its outline and a Look for its
 * drawing; Table calls them with literal coordinates, and Screens builds the widget tree by id.
 * Build runs both and then settles the scene once. The playfield is laid out around x = -0.5
 * rather than 0, because a lane takes up the right-hand edge, so moving one piece usually means
 * moving its mirror partner too.
 */
#include "support/window/WindowDemo.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Shape.h"
#include "engine/Look.h"
#include "engine/Scene.h"
#include "engine/Text3D.h"

namespace fc {

namespace {

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// Returns the new Look so that a caller can go on to set sizeX and sizeY, as the floor, the stumps
// and the glass do; the walls and posts leave them at their defaults.
Look& Renderer(SceneObject& o, Colour c, const char* mesh, float height) {
  auto& r = o.Attach<Look>();
  r.colour = c;
  r.mesh = mesh;
  r.height = height;
  return r;
}

void Post(Scene& scene, const std::string& name, glm::vec2 at, float radius, Colour c, const char* mesh = "cylinder") {
  SceneObject& o = scene.CreateObject(name);
  o.position = glm::vec3(at, 0.0f);
  auto& col = o.Attach<Shape>();
  col.form = Shape::Form::Circle;
  col.radius = radius;
  Renderer(o, c, mesh, 0.6f);
}

// `size` is the full length and thickness before turning, and `at` is the centre: {14, 0.2}
// becomes half extents {7, 0.1}.
void Wall(Scene& scene, const std::string& name, glm::vec2 at, float degrees, glm::vec2 size) {
  SceneObject& o = scene.CreateObject(name);
  o.position = glm::vec3(at, 0.0f);
  o.rotation = AboutZ(degrees);
  auto& col = o.Attach<Shape>();
  col.form = Shape::Form::Box;
  col.halfExtents = size * 0.5f;
  Renderer(o, {0.35f, 0.25f, 0.15f, 1.0f}, "wall", 0.5f);
}

void Table(Scene& scene) {
  SceneObject& floor = scene.CreateObject("Table");
  floor.position = {0.0f, 0.0f, -0.05f};
  Look& plane = Renderer(floor, {0.13f, 0.45f, 0.2f, 1.0f}, "plane", 0.05f);
  plane.sizeX = 10.4f;
  plane.sizeY = 19.0f;

  SceneObject& outer = scene.CreateObject("OuterWall");
  auto& chain = outer.Attach<Shape>();
  chain.form = Shape::Form::Chain;
  chain.points.push_back({-5.0f, -10.2f});
  // Seventeen points run over the top from left to right as the angle falls from pi to 0: i = 0
  // gives (-5, 5), i = 8 gives (0, 9) and i = 16 gives (5, 5). The points before and after the
  // loop add the straight sides down to y = -10.2, the lower edge of the Floor box that closes the
  // bottom.
  for (int i = 0; i <= 16; ++i) {
    const float a = glm::pi<float>() * (1.0f - static_cast<float>(i) / 16.0f);
    chain.points.push_back({5.0f * std::cos(a), 5.0f + 4.0f * std::sin(a)});
  }
  chain.points.push_back({5.0f, -10.2f});
  Renderer(outer, {0.35f, 0.25f, 0.15f, 1.0f}, "wall", 0.6f);

  // Turned upright, this wall spans y = -9.4 to 4.6 and leaves a lane from x = 4.1 to the outer
  // wall at 5. The Glass box, 0.9 wide around x = 4.55, fills exactly that width.
  Wall(scene, "LaneWall", {4.0f, -2.4f}, 90.0f, {14.0f, 0.2f});
  // The angles make each guide slope down to a bat: this one runs from about (-5.0, -4.4) to
  // (-2.9, -6.5), just short of the left bat's pivot at (-2.75, -6.8). The right guide does the
  // same from the lane wall.
  Wall(scene, "LeftGuide", {-3.95f, -5.475f}, -45.7f, {3.0f, 0.3f});
  Wall(scene, "RightGuide", {2.9f, -5.475f}, -132.9f, {2.9f, 0.3f});
  Wall(scene, "Floor", {0.0f, -10.0f}, 0.0f, {10.0f, 0.4f});

  // Slingshots above the bats: triangles.
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& o = scene.CreateObject(side < 0 ? "LeftSling" : "RightSling");
    // Mirrors the pair about x = -0.5, at -3.1 and 2.1. Flipping only x also reverses the order in
    // which the points go round, so the two triangles have opposite windings.
    o.position = {side * 2.6f - 0.5f, -3.8f, 0.0f};
    auto& col = o.Attach<Shape>();
    col.form = Shape::Form::Polygon;
    col.points = {{0.0f, 0.0f}, {side * 0.9f, -1.4f}, {0.0f, 1.2f}};
    Renderer(o, {0.85f, 0.75f, 0.3f, 1.0f}, "box", 0.45f);
  }

  // Left and right partners average to x = -0.5, such as -3.0 and 2.0 for the sixes; Wide has no
  // partner.
  const struct {
    const char* name;
    glm::vec2 at;
    float radius;
    Colour colour;
  } posts[] = {
      {"SixLeft", {-3.0f, 6.4f}, 0.4f, Colour::Blue()},      {"SixRight", {2.0f, 6.4f}, 0.4f, Colour::Blue()},
      {"Four1", {-3.8f, 4.4f}, 0.4f, Colour::Green()},       {"Four2", {2.8f, 4.4f}, 0.4f, Colour::Green()},
      {"One1", {-4.0f, 1.8f}, 0.35f, Colour::White()},       {"One2", {3.0f, 1.8f}, 0.35f, Colour::White()},
      {"Dot1", {-2.7f, 0.9f}, 0.35f, {0.5f, 0.5f, 0.5f, 1}}, {"Dot2", {1.7f, 0.9f}, 0.35f, {0.5f, 0.5f, 0.5f, 1}},
      {"TwoRun", {-0.5f, 2.2f}, 0.4f, Colour::Yellow()},     {"Wide", {3.2f, 6.4f}, 0.35f, {0.8f, 0.8f, 1.0f, 1}},
      {"CatchTarget", {-0.5f, 7.0f}, 0.4f, Colour::Red()},
  };
  for (auto& p : posts) Post(scene, p.name, p.at, p.radius, p.colour);
  Post(scene, "Bumper1", {-1.6f, 3.7f}, 0.5f, {0.9f, 0.4f, 0.1f, 1}, "bumper");
  Post(scene, "Bumper2", {0.6f, 3.7f}, 0.5f, {0.9f, 0.4f, 0.1f, 1}, "bumper");
  Post(scene, "Bumper3", {-0.5f, 5.3f}, 0.5f, {0.9f, 0.4f, 0.1f, 1}, "bumper");

  for (float side : {-1.0f, 1.0f}) {
    SceneObject& bat = scene.CreateObject(side < 0 ? "LeftBat" : "RightBat");
    bat.position = {side < 0 ? -2.75f : 1.75f, -6.8f, 0.0f};
    bat.rotation = AboutZ(side < 0 ? -30.0f : 30.0f);
    auto& col = bat.Attach<Shape>();
    col.form = Shape::Form::Polygon;
    // The polygon starts at the object's origin, so a bat turns about its thick end and reaches
    // 2.15 towards the middle. At 30 degrees down, the tips lie near x = -0.89 and -0.11, a gap of
    // about 0.78 that the ball, 0.5 across, fits through, with the stumps centred below it.
    const float l = -side * 2.15f;
    col.points = {{0.0f, -0.18f}, {l, -0.09f}, {l, 0.09f}, {0.0f, 0.18f}};
    Renderer(bat, {0.86f, 0.68f, 0.42f, 1.0f}, "bat", 0.35f);
  }

  SceneObject& stumps = scene.CreateObject("Stumps");
  stumps.position = {-0.5f, -9.4f, 0.0f};
  Look& sr = Renderer(stumps, {0.95f, 0.9f, 0.7f, 1.0f}, "stumps", 0.7f);
  sr.sizeX = 0.6f;
  sr.sizeY = 0.2f;

  SceneObject& ball = scene.CreateObject("Ball", "Ball");
  ball.position = {0.8f, -2.5f, 0.0f};
  auto& bc = ball.Attach<Shape>();
  bc.form = Shape::Form::Circle;
  bc.radius = 0.25f;
  bc.sensor = true;
  Renderer(ball, Colour::White(), "sphere", 0.5f);

  SceneObject& glass = scene.CreateObject("Glass");
  glass.position = {4.55f, -8.8f, 0.0f};
  Look& gr = Renderer(glass, {0.6f, 0.8f, 1.0f, 0.35f}, "box", 0.4f);
  gr.sizeX = 0.9f;
  gr.sizeY = 0.4f;

  SceneObject& label = scene.CreateObject("FormatLabel");
  label.position = {-0.5f, -3.6f, 0.05f};
  auto& t = label.Attach<Text3D>();
  t.text = "T20";
  SceneObject& four = scene.CreateObject("FourText");
  four.position = {-3.0f, 5.0f, 0.5f};
  auto& ft = four.Attach<Text3D>();
  ft.text = "FOUR!";
  ft.colour = Colour::Yellow();
  ft.size = 0.9f;

  SceneObject& camera = scene.CreateObject("MainCamera");
  camera.position = {-0.3f, -17.5f, 17.0f};
  // Tips the -z axis towards the far end of the table; from a height of 17 that axis meets z = 0
  // near y = -2.2, not far from the middle of the table.
  camera.rotation = glm::angleAxis(glm::radians(42.0f), glm::vec3(1, 0, 0));
  camera.Attach<Camera>();
}

// Parents are named by id, so each panel is added before its children. A reference from Add is
// finished with before the next Add, so nothing here relies on it staying valid as the model
// grows. Assigning a style replaces it whole: fields not named take their defaults.
void Screens(UiModel& ui) {
  Widget& strip = ui.Add("demoStrip", WidgetKind::Panel);
  strip.style = {.anchor = Anchor::Top, .bg = Background::Strip};
  ui.Add("demoScoreRow", WidgetKind::Panel, "demoStrip").style = {.layout = Layout::Row};
  ui.Add("demoScore", WidgetKind::Label, "demoScoreRow").text = "Total: 42  for  3";
  ui.Add("demoBalls", WidgetKind::Label, "demoScoreRow").text = "Balls: 17";
  ui.Get("demoScore").style = {.font = Font::Large};
  Widget& target = ui.Add("demoTarget", WidgetKind::Slider, "demoStrip");
  target.interactive = false;
  target.sliderMax = 120.0f;
  target.sliderValue = 42.0f;
  Widget& power = ui.Add("demoPower", WidgetKind::Label, "demoStrip");
  power.text = "POWER PLAY";
  power.style = {.role = Role::Accent, .align = Align::Center};

  Widget& card = ui.Add("demoCard", WidgetKind::Panel);
  card.style = {.anchor = Anchor::Center, .width = 0.8f};
  Widget& title = ui.Add("demoTitle", WidgetKind::Label, "demoCard");
  title.text = "Flipper Cricket";
  title.style = {.font = Font::Huge, .role = Role::Title, .align = Align::Center};
  Widget& list = ui.Add("demoList", WidgetKind::RichDropDown, "demoCard");
  list.options = {"Team 1", "Team 2", "Team 3"};
  list.caption = "Team";
  ui.Add("demoName", WidgetKind::InputField, "demoCard").text = "My Team";
  Widget& music = ui.Add("demoMusic", WidgetKind::Slider, "demoCard");
  music.caption = "Music";
  music.sliderValue = 0.5f;
  ui.Add("demoButtons", WidgetKind::Panel, "demoCard").style = {.layout = Layout::Row};
  ui.Add("demoPlay", WidgetKind::Button, "demoButtons").text = "Play";
  ui.Get("demoPlay").style = {.role = Role::Primary};
  ui.Add("demoQuit", WidgetKind::Button, "demoButtons").text = "Quit";
  ui.Get("demoQuit").style = {.role = Role::Danger};
  Widget& locked = ui.Add("demoLocked", WidgetKind::Button, "demoCard");
  locked.text = "Locked";
  locked.interactive = false;

  Widget& bats = ui.Add("demoBats", WidgetKind::Panel);
  bats.style = {.anchor = Anchor::Bottom, .bg = Background::None, .layout = Layout::Row};
  for (const char* id : {"demoLeftBat", "demoRightBat"}) {
    Widget& b = ui.Add(id, WidgetKind::Button, "demoBats");
    // The std::string makes this a comparison of text; two plain literals would compare addresses.
    b.text = id == std::string("demoLeftBat") ? "Left bat" : "Right bat";
    b.style = {.role = Role::Ghost, .hold = true};
  }
}

}  // namespace

void WindowDemo::Build(Scene& scene) {
  Table(scene);
  Screens(scene.ui());
  scene.Settle();
}

}  // namespace fc
