#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

// Records every notification it gets, with its object's name.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>* out) : out_(out) {}
  void OnCreated() override { Note("OnCreated"); }
  void OnShown() override { Note("OnShown"); }
  void OnFirstFrame() override { Note("Start"); }
  void OnFrame() override { Note("Update"); }
  void OnHidden() override { Note("OnHidden"); }
  void OnRemoved() override { Note("OnRemoved"); }

 private:
  void Note(const char* what) { out_->push_back(object().name() + ":" + what); }
  std::vector<std::string>* out_;
};

TEST(Scene, NotificationOrderFromCreationToDestruction) {
  test::SceneFixture f;
  std::vector<std::string> log;
  auto& o = f.scene().CreateObject("a");
  o.Attach<Recorder>(&log);
  f.Frames(2);
  f.scene().Remove(o);
  EXPECT_NE(f.scene().FindByName("a"), nullptr) << "destruction waits for the end of the frame";
  f.Frames(1);
  EXPECT_EQ(f.scene().FindByName("a"), nullptr);
  // A destroyed object gets no further frame step before it goes.
  std::vector<std::string> want = {"a:OnCreated",  "a:OnShown",  "a:Start",    "a:Update",
                                   "a:Update", "a:OnHidden", "a:OnRemoved"};
  EXPECT_EQ(log, want);
}

TEST(Scene, HiddenObjectsGetNoFrameStepAndComeBackEnabled) {
  test::SceneFixture f;
  std::vector<std::string> log;
  auto& o = f.scene().CreateObject("a");
  o.Attach<Recorder>(&log);
  f.Frames(1);
  log.clear();
  o.SetShown(false);
  f.Frames(2);
  o.SetShown(true);
  f.Frames(1);
  std::vector<std::string> want = {"a:OnHidden", "a:OnShown", "a:Update"};
  EXPECT_EQ(log, want);
}

TEST(Scene, FindsByTagAndInstantiatesFromTemplates) {
  test::SceneFixture f;
  ObjectTemplate ball{"ball", "Ball", [](SceneObject& o) { o.scale = glm::vec3(2.0f); }};
  auto& a = f.scene().Spawn(ball, {1, 2, 0});
  f.scene().Spawn(ball, {3, 4, 0});
  EXPECT_EQ(f.scene().FirstTagged("Ball"), &a);
  EXPECT_EQ(f.scene().AllTagged("Ball").size(), 2u);
  EXPECT_EQ(a.position, glm::vec3(1, 2, 0));
  EXPECT_EQ(a.scale, glm::vec3(2.0f));
  EXPECT_EQ(f.scene().FirstTagged("Runup"), nullptr);
}

class Delayed : public Behaviour {
 public:
  int calls = 0;
  void OnFirstFrame() override { CallLater(0.5f, [this] { ++calls; }); }
};

TEST(Scene, InvokeRunsOnScaledTimeAndCanBeCancelled) {
  test::SceneFixture f;
  auto& d = f.scene().CreateObject("d").Attach<Delayed>();
  f.scene().clock().scale = 0.0f;
  f.Frames(60);
  EXPECT_EQ(d.calls, 0) << "a stopped game does not run delayed calls";
  f.scene().clock().scale = 1.0f;
  f.Frames(31);
  EXPECT_EQ(d.calls, 1);
  d.CallLater(0.1f, [&] { d.calls += 10; });
  d.CancelCallsLater();
  f.Frames(30);
  EXPECT_EQ(d.calls, 1);
}

Routine Counter(int* steps, Scene* s) {
  ++*steps;
  co_await FrameEnd{};
  ++*steps;
  co_await RealSeconds{1.0};
  ++*steps;
  (void)s;
}

TEST(Scene, RoutinesWaitForEndOfFrameAndRealSeconds) {
  test::SceneFixture f;
  auto& b = f.scene().CreateObject("r").Attach<Delayed>();
  f.Frames(1);
  int steps = 0;
  f.scene().clock().scale = 0.0f;  // real-time waits ignore the time scale
  b.StartRoutine(Counter(&steps, &f.scene()));
  EXPECT_EQ(steps, 1) << "a routine runs at once until its first wait";
  f.Frames(1);
  EXPECT_EQ(steps, 2);
  f.Frames(30);
  EXPECT_EQ(steps, 2);
  f.Frames(31);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(f.scene().routineCount(), 0u);
}

TEST(Scene, RoutinesEndWithTheirObject) {
  test::SceneFixture f;
  auto& o = f.scene().CreateObject("r");
  auto& b = o.Attach<Delayed>();
  f.Frames(1);
  int steps = 0;
  b.StartRoutine(Counter(&steps, &f.scene()));
  f.scene().Remove(o);
  f.Frames(1);
  EXPECT_EQ(f.scene().routineCount(), 0u);
}

TEST(Input, DownAndUpLastOneFrame) {
  Input in;
  in.PressKey(KeyName::Down);
  EXPECT_TRUE(in.Held(KeyName::Down));
  EXPECT_TRUE(in.Pressed(KeyName::Down));
  in.EndFrame();
  EXPECT_TRUE(in.Held(KeyName::Down));
  EXPECT_FALSE(in.Pressed(KeyName::Down));
  in.ReleaseKey(KeyName::Down);
  EXPECT_TRUE(in.Released(KeyName::Down));
  EXPECT_FALSE(in.Held(KeyName::Down));
  in.EndFrame();
  EXPECT_FALSE(in.Released(KeyName::Down));
  EXPECT_EQ(in.Axis("missing"), 0.0f);
}

TEST(UiModel, VisibilityFollowsParentsAndInputNeedsVisibleInteractiveWidgets) {
  UiModel ui;
  ui.Add("menu", WidgetKind::Panel);
  auto& b = ui.Add("play", WidgetKind::Button, "menu");
  int clicks = 0;
  b.onClick = [&] { ++clicks; };
  EXPECT_TRUE(ui.Click("play"));
  ui.Get("menu").shown = false;
  EXPECT_FALSE(ui.IsVisible("play"));
  EXPECT_FALSE(ui.Click("play"));
  ui.Get("menu").shown = true;
  b.interactive = false;
  EXPECT_FALSE(ui.Click("play"));
  EXPECT_EQ(clicks, 1);

  auto& list = ui.Add("list", WidgetKind::DropDown);
  list.options = {"a", "b"};
  std::vector<int> seen;
  list.AddChangeHandler([&](int v) { seen.push_back(v); });
  ui.Choose("list", 1);
  ui.Choose("list", 1);  // no change, no notification
  list.SetValueWithoutNotify(0);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(Random, RangesKeepTheirBounds) {
  Random r(7);
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(150, 230);
    ASSERT_GE(v, 150);
    ASSERT_LT(v, 230);
    float f = r.Range(0.5f, 1.0f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace
}  // namespace fc
