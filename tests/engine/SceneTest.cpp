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
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { out_->push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>* out_;
};

TEST(Scene, NotificationOrderFromCreationToDestruction) {
  test::SceneFixture f;
  std::vector<std::string> log;
  auto& o = f.scene().CreateObject("a");
  o.AddComponent<Recorder>(&log);
  f.Frames(2);
  f.scene().Destroy(o);
  EXPECT_NE(f.scene().FindByName("a"), nullptr) << "destruction waits for the end of the frame";
  f.Frames(1);
  EXPECT_EQ(f.scene().FindByName("a"), nullptr);
  // A destroyed object gets no further frame step before it goes.
  std::vector<std::string> want = {"a:Awake",  "a:OnEnable",  "a:Start",    "a:Update",
                                   "a:Update", "a:OnDisable", "a:OnDestroy"};
  EXPECT_EQ(log, want);
}

TEST(Scene, HiddenObjectsGetNoFrameStepAndComeBackEnabled) {
  test::SceneFixture f;
  std::vector<std::string> log;
  auto& o = f.scene().CreateObject("a");
  o.AddComponent<Recorder>(&log);
  f.Frames(1);
  log.clear();
  o.SetActive(false);
  f.Frames(2);
  o.SetActive(true);
  f.Frames(1);
  std::vector<std::string> want = {"a:OnDisable", "a:OnEnable", "a:Update"};
  EXPECT_EQ(log, want);
}

TEST(Scene, FindsByTagAndInstantiatesFromTemplates) {
  test::SceneFixture f;
  ObjectTemplate ball{"ball", "Ball", [](GameObject& o) { o.scale = glm::vec3(2.0f); }};
  auto& a = f.scene().Instantiate(ball, {1, 2, 0});
  f.scene().Instantiate(ball, {3, 4, 0});
  EXPECT_EQ(f.scene().FindWithTag("Ball"), &a);
  EXPECT_EQ(f.scene().FindAllWithTag("Ball").size(), 2u);
  EXPECT_EQ(a.position, glm::vec3(1, 2, 0));
  EXPECT_EQ(a.scale, glm::vec3(2.0f));
  EXPECT_EQ(f.scene().FindWithTag("Runup"), nullptr);
}

class Delayed : public Behaviour {
 public:
  int calls = 0;
  void Start() override { Invoke([this] { ++calls; }, 0.5f); }
};

TEST(Scene, InvokeRunsOnScaledTimeAndCanBeCancelled) {
  test::SceneFixture f;
  auto& d = f.scene().CreateObject("d").AddComponent<Delayed>();
  f.scene().time().timeScale = 0.0f;
  f.Frames(60);
  EXPECT_EQ(d.calls, 0) << "a stopped game does not run delayed calls";
  f.scene().time().timeScale = 1.0f;
  f.Frames(31);
  EXPECT_EQ(d.calls, 1);
  d.Invoke([&] { d.calls += 10; }, 0.1f);
  d.CancelInvoke();
  f.Frames(30);
  EXPECT_EQ(d.calls, 1);
}

Routine Counter(int* steps, Scene* s) {
  ++*steps;
  co_await WaitForEndOfFrame{};
  ++*steps;
  co_await WaitForSecondsRealtime{1.0};
  ++*steps;
  (void)s;
}

TEST(Scene, RoutinesWaitForEndOfFrameAndRealSeconds) {
  test::SceneFixture f;
  auto& b = f.scene().CreateObject("r").AddComponent<Delayed>();
  f.Frames(1);
  int steps = 0;
  f.scene().time().timeScale = 0.0f;  // real-time waits ignore the time scale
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
  auto& b = o.AddComponent<Delayed>();
  f.Frames(1);
  int steps = 0;
  b.StartRoutine(Counter(&steps, &f.scene()));
  f.scene().Destroy(o);
  f.Frames(1);
  EXPECT_EQ(f.scene().routineCount(), 0u);
}

TEST(Input, DownAndUpLastOneFrame) {
  Input in;
  in.PressKey(Key::Down);
  EXPECT_TRUE(in.GetKey(Key::Down));
  EXPECT_TRUE(in.GetKeyDown(Key::Down));
  in.EndFrame();
  EXPECT_TRUE(in.GetKey(Key::Down));
  EXPECT_FALSE(in.GetKeyDown(Key::Down));
  in.ReleaseKey(Key::Down);
  EXPECT_TRUE(in.GetKeyUp(Key::Down));
  EXPECT_FALSE(in.GetKey(Key::Down));
  in.EndFrame();
  EXPECT_FALSE(in.GetKeyUp(Key::Down));
  EXPECT_EQ(in.GetAxis("missing"), 0.0f);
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
