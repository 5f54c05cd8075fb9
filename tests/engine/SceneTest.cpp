#include <algorithm>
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
  void OnFirstFrame() override { Note("OnFirstFrame"); }
  void OnFrame() override { Note("OnFrame"); }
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
  std::vector<std::string> want = {"a:OnCreated", "a:OnShown",  "a:OnFirstFrame", "a:OnFrame",
                                   "a:OnFrame",   "a:OnHidden", "a:OnRemoved"};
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
  std::vector<std::string> want = {"a:OnHidden", "a:OnShown", "a:OnFrame"};
  EXPECT_EQ(log, want);
}

// The frame keeps its list of behaviours between frames: every change
// that adds a behaviour to it or takes one out must show at the next frame.
TEST(Scene, TheFramesBehavioursFollowEveryChangeMadeBetweenFrames) {
  struct Case {
    const char* name;
    void (*change)(Scene& scene, SceneObject& a, SceneObject& hidden);
    bool framed;  ///< whether `a` still gets its frame step
  };
  const Case cases[] = {
      {"disabled", [](Scene&, SceneObject& a, SceneObject&) { a.Find<Recorder>()->SetEnabled(false); }, false},
      {"hidden", [](Scene&, SceneObject& a, SceneObject&) { a.SetShown(false); }, false},
      {"moved under a hidden parent", [](Scene&, SceneObject& a, SceneObject& hidden) { a.SetParent(&hidden); }, false},
      {"removed", [](Scene& scene, SceneObject& a, SceneObject&) { scene.Remove(a); }, false},
      {"disabled for a frame, then enabled",
       [](Scene& scene, SceneObject& a, SceneObject&) {
         a.Find<Recorder>()->SetEnabled(false);
         scene.CreateObject("other");  // the list is made again without `a`
         scene.Frame(1.0f / 60.0f);
         a.Find<Recorder>()->SetEnabled(true);
       },
       true},
      {"hidden for a frame, then shown",
       [](Scene& scene, SceneObject& a, SceneObject&) {
         a.SetShown(false);
         scene.Frame(1.0f / 60.0f);
         a.SetShown(true);
       },
       true},
      {"its hidden parent shown", [](Scene&, SceneObject&, SceneObject& hidden) { hidden.SetShown(true); }, true},
  };
  for (const Case& c : cases) {
    test::SceneFixture f;
    std::vector<std::string> log;
    auto& hidden = f.scene().CreateObject("hidden");
    hidden.SetShown(false);
    auto& a = f.scene().CreateObject("a", "", std::string(c.name) == "its hidden parent shown" ? &hidden : nullptr);
    a.Attach<Recorder>(&log);
    f.Frames(2);
    c.change(f.scene(), a, hidden);
    log.clear();
    f.Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:OnFrame"), c.framed ? 1 : 0) << c.name;
  }
  // A behaviour attached to an object that is already awake joins the next frame.
  test::SceneFixture f;
  std::vector<std::string> log;
  auto& b = f.scene().CreateObject("b");
  f.Frames(2);
  b.Attach<Recorder>(&log);
  f.Frames(1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:OnFrame"), 1);
}

// Has no frame work of its own: the frame stops calling its OnFrame.
class Quiet : public Behaviour {
 public:
  explicit Quiet(std::vector<std::string>* out) : out_(out) {}
  void OnFirstFrame() override { out_->push_back(object().name() + ":OnFirstFrame"); }

 private:
  std::vector<std::string>* out_;
};

// At its second frame, hides another object and makes a new one.
class Changer : public Behaviour {
 public:
  Changer(std::vector<std::string>* out, SceneObject* hide) : out_(out), hide_(hide) {}
  void OnFrame() override {
    out_->push_back("changer:OnFrame");
    if (++frames_ != 2) return;
    hide_->SetShown(false);
    object().scene().CreateObject("made").Attach<Recorder>(out_);
  }

 private:
  std::vector<std::string>* out_;
  SceneObject* hide_;
  int frames_ = 0;
};

// Frames that leave out the behaviours with no frame work still call the
// others in their order, and still follow a change made during the frame.
TEST(Scene, FramesLeaveOutOnlyBehavioursWithNoFrameWork) {
  test::SceneFixture f;
  std::vector<std::string> log;
  auto& a = f.scene().CreateObject("a");
  a.Attach<Recorder>(&log);
  f.scene().CreateObject("quiet").Attach<Quiet>(&log);
  auto& changer = f.scene().CreateObject("changer");
  auto& later = f.scene().CreateObject("later");
  changer.Attach<Changer>(&log, &later);
  later.Attach<Recorder>(&log);
  f.Frames(1);
  log.clear();
  f.Frames(3);  // the first hides `later` before its turn and makes `made`
  const std::vector<std::string> want = {
      "a:OnFrame",         "changer:OnFrame", "later:OnHidden",  "made:OnCreated", "made:OnShown",  // the same list
      "made:OnFirstFrame", "a:OnFrame",       "changer:OnFrame", "made:OnFrame",                    // a new list
      "a:OnFrame",         "changer:OnFrame", "made:OnFrame"};
  EXPECT_EQ(log, want);
}

TEST(Scene, FindsByTagAndSpawnsFromTemplates) {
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
  void OnFirstFrame() override {
    CallLater(0.5f, [this] { ++calls; });
  }
};

TEST(Scene, CallsLaterRunOnScaledTimeAndCanBeCancelled) {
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

/// Attaches a recorder to its own object from inside a notification.
class Attacher : public Behaviour {
 public:
  explicit Attacher(std::vector<std::string>* out) : out_(out) {}
  void OnCreated() override { object().Attach<Recorder>(out_); }
  void OnFrame() override {
    if (!late_) late_ = &object().scene().CreateObject("late");
  }
  SceneObject* late_ = nullptr;

 private:
  std::vector<std::string>* out_;
};

TEST(Scene, ABehaviourAttachedToAWokenObjectGetsEveryNotification) {
  struct Case {
    const char* why;
    bool fromNotification;
  };
  for (const Case c : {Case{"attached between frames", false}, Case{"attached by a notification", true}}) {
    SCOPED_TRACE(c.why);
    test::SceneFixture f;
    std::vector<std::string> log;
    auto& o = f.scene().CreateObject("a");
    if (c.fromNotification)
      o.Attach<Attacher>(&log);
    else
      o.Attach<Delayed>();
    f.Frames(2);
    if (!c.fromNotification) o.Attach<Recorder>(&log);
    f.Frames(2);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"a:OnCreated", "a:OnShown", "a:OnFirstFrame", "a:OnFrame"}));
  }
}

/// Asks for itself again, 0 s later, every time it runs.
class Repeater : public Behaviour {
 public:
  int runs = 0;
  void OnFirstFrame() override { Again(); }
  void Again() {
    CallLater(0.0f, [this] {
      ++runs;
      Again();
    });
  }
};

TEST(Scene, ACallOfNoSecondsThatAsksForItselfRunsOnceAFrame) {
  test::SceneFixture f;
  auto& r = f.scene().CreateObject("r").Attach<Repeater>();
  f.Frames(5);
  EXPECT_EQ(r.runs, 5);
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

  auto& slider = ui.Add("slider", WidgetKind::Slider);
  std::vector<float> slid;
  slider.onSliderChanged = [&](float v) { slid.push_back(v); };
  ui.Choose("slider", 2147483647);
  ui.Choose("slider", -5);
  EXPECT_EQ(slid, (std::vector<float>{1.0f, 0.0f})) << "a slider cannot be pulled past its ends";
}

// A control used while a frame is drawn (as the window sees clicks) acts at
// the start of the next frame, before anything moves; one used between
// frames (a script) acts at once, which is that same moment.
TEST(UiModel, ControlActionsRunAtTheFramesControlPoint) {
  struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnFrame() override { log->push_back("frame"); }
  };
  test::SceneFixture f;
  std::vector<std::string> log;
  f.scene().CreateObject("Recorder").Attach<Recorder>().log = &log;
  f.scene().Settle();
  Widget& play = f.ui().Add("play", WidgetKind::Button);
  play.onClick = [&] { log.push_back("click"); };

  f.ui().Click(play);
  EXPECT_EQ(log, std::vector<std::string>{"click"}) << "between frames: at once";

  log.clear();
  f.scene().Frame(1.0f / 60.0f, [&] {
    f.ui().Click(play);
    log.push_back("drawn");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"frame", "drawn"})) << "while drawn: waits";
  f.scene().Frame(1.0f / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"frame", "drawn", "click", "frame"})) << "first in the next frame";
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

/// Our own mapping from the generator to a range: the same draws with every
/// standard library, so a seed replays the same innings everywhere.
TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
  Random r(42);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(r.Range(0, 1000));
  std::vector<float> floats;
  for (int i = 0; i < 3; ++i) floats.push_back(r.Range(0.5f, 1.0f));
  EXPECT_EQ(ints, (std::vector<int>{755, 639, 752, 136, 903, 94}));
  EXPECT_EQ(floats, (std::vector<float>{0.787285209f, 0.686443925f, 0.636937082f}));
}

}  // namespace
}  // namespace fc
