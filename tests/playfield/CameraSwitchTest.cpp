/*
 * Checks how one integer in the prefs store decides which of two cameras, each with its listener,
 * is on. Start writes the stored value if one is given, builds both cameras and a switch that
 * points at them, and runs a frame; Press then taps keys, while Shown and Stored read back the
 * screen and the store. Start has to come before Shown, since the camera pointers are null until
 * then.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/Listener.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "playfield/CameraSwitch.h"
#include "prefs/Keys.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// Two camera objects with their listeners, and the switch on an object of
/// its own (hiding a camera must not stop the switch).
class CameraSwitchTest : public ::testing::Test {
 protected:
  // AsBuilt stands for both cameras and both listeners still on, as they are before a switch has
  // hidden either.
  enum class View { First, Second, AsBuilt };

  // With no value the store is left as it is, not cleared, so a second Start can pick up what an
  // earlier run wrote.
  void Start(std::optional<int> stored) {
    if (stored) f.prefs.SetInt(keys::CameraPosition, *stored);
    one = &f.scene().CreateObject("CameraOne");
    one->Attach<Camera>();
    one->Attach<Listener>();
    two = &f.scene().CreateObject("CameraTwo");
    two->Attach<Camera>();
    two->Attach<Listener>();
    auto& sw = f.scene().CreateObject("CameraSwitch").Attach<CameraSwitch>();
    sw.cameraOne = one;
    sw.cameraTwo = two;
    cameraSwitch = &sw;
    // Both cameras must be set on the switch before this frame, the first one that runs with it in
    // the scene.
    f.Frames(1);
  }

  // The keys all go down before a single frame, so they count as pressed together. The frame after
  // the release lets a later Press of the same key count as a new one.
  void Press(std::initializer_list<const char*> keysDown) {
    for (const char* k : keysDown) f.scene().input().PressKey(k);
    f.Frames(1);
    for (const char* k : keysDown) f.scene().input().ReleaseKey(k);
    f.Frames(1);
  }

  View Shown() const {
    const bool first = one->shownSelf() && one->Find<Listener>()->enabled;
    const bool second = two->shownSelf() && two->Find<Listener>()->enabled;
    if (first && second) return View::AsBuilt;
    EXPECT_NE(first, second) << "exactly one camera and one listener are on";
    EXPECT_EQ(one->shownSelf(), one->Find<Listener>()->enabled);
    EXPECT_EQ(two->shownSelf(), two->Find<Listener>()->enabled);
    return first ? View::First : View::Second;
  }

  int Stored() const { return f.prefs.GetInt(keys::CameraPosition); }

  test::SceneFixture f;
  SceneObject* one = nullptr;
  SceneObject* two = nullptr;
  CameraSwitch* cameraSwitch = nullptr;
};

TEST_F(CameraSwitchTest, StartShowsTheStoredView) {
  struct Case {
    std::optional<int> stored;
    int written;
    View view;
  };
  const Case cases[] = {
      {std::nullopt, 0, View::First},  // first start: the key is written
      {0, 0, View::First},
      {1, 1, View::Second},
      {5, 0, View::First},      // above 1 wraps to the first view
      {-2, -2, View::AsBuilt},  // negative: kept, and nothing changes on screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    // Reset renews the scene but keeps the store, so an empty store is put in by hand for the case
    // that must begin without the key.
    f.Reset();
    f.prefs = MemoryPrefsStore();
    Start(c.stored);
    EXPECT_TRUE(f.prefs.HasKey(keys::CameraPosition));
    EXPECT_EQ(Stored(), c.written);
    EXPECT_EQ(Shown(), c.view);
  }
}

TEST_F(CameraSwitchTest, EachSwitchKeyAlternatesTheViews) {
  Start(1);
  Press({KeyName::C});
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(Shown(), View::First);
  Press({KeyName::C});
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(Shown(), View::Second);
  Press({KeyName::LeftAlt});
  EXPECT_EQ(Shown(), View::First);
  Press({KeyName::RightAlt});
  EXPECT_EQ(Shown(), View::Second);
  // The direct call needs neither a key nor a frame: the store and the screen have changed by the
  // time it returns.
  cameraSwitch->cameraPositonM();
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(Shown(), View::First);
}

TEST_F(CameraSwitchTest, KeysTogetherInOneFrameAdvanceOnce) {
  Start(0);
  Press({KeyName::C, KeyName::LeftAlt, KeyName::RightAlt});
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(Shown(), View::Second);
}

TEST_F(CameraSwitchTest, HeldKeyDoesNotRepeat) {
  Start(0);
  f.scene().input().PressKey(KeyName::C);
  f.Frames(5);
  EXPECT_EQ(Stored(), 1);
}

TEST_F(CameraSwitchTest, NegativeViewCountsUpToTheFirstView) {
  // Each press adds one, so -2 goes to -1 and then to 0. The screen stays as built until the value
  // reaches 0, the first that names a view.
  Start(-2);
  Press({KeyName::C});
  EXPECT_EQ(Stored(), -1);
  EXPECT_EQ(Shown(), View::AsBuilt);
  Press({KeyName::C});
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(Shown(), View::First);
}

TEST_F(CameraSwitchTest, ViewSurvivesARestart) {
  Start(0);
  Press({KeyName::C});
  f.Reset();  // same store, a new run of the program
  Start(std::nullopt);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(Shown(), View::Second);
}

}  // namespace
}  // namespace fc
