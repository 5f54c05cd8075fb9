#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "playfield/MoveCamera.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

constexpr glm::vec2 kScreen{500.0f, 1000.0f};
constexpr glm::vec2 kStart{250.0f, 500.0f};
constexpr int kRotate = 0, kPan = 1, kZoom = 2;

/// A camera at height 10 with the mouse camera on it. A drag is a press at
/// `kStart`, then the mouse moved by a fraction of the screen and held.
class CameraMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.scene().input().SetScreenSize(kScreen);
    camera = &f.scene().CreateObject("Camera");
    camera->position = {0.0f, 0.0f, 10.0f};
    move = &camera->Attach<MoveCamera>();
    f.Frames(1);
  }

  /// Presses `button`, moves by (dx, dy) of the screen and holds for `frames`.
  void Drag(int button, float dx, float dy, int frames = 1) {
    Input& in = f.scene().input();
    in.SetMousePosition(kStart);
    in.SetMouseButton(button, true);
    f.Frames(1);  // the drag begins: no offset yet
    in.SetMousePosition(kStart + glm::vec2(dx, dy) * kScreen);
    f.Frames(frames);
  }

  void Release(int button) {
    f.scene().input().SetMouseButton(button, false);
    f.Frames(1);
  }

  glm::vec3 Forward() const { return camera->rotation * glm::vec3(0.0f, 0.0f, -1.0f); }

  test::SceneFixture f;
  SceneObject* camera = nullptr;
  MoveCamera* move = nullptr;
};

void ExpectNear(glm::vec3 got, glm::vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(CameraMoveTest, MiddleDragZoomsAlongTheView) {
  struct Case {
    const char* name;
    glm::quat rotation;
    float dy;
    glm::vec3 moved;  // after one frame at the offset
  };
  const glm::quat down(1.0f, 0.0f, 0.0f, 0.0f);                                       // looks straight down
  const glm::quat upTable = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));  // looks up the table
  const Case cases[] = {
      {"up, looking down: towards the table", down, 0.1f, {0.0f, 0.0f, -0.4f}},
      {"down, looking down: away from it", down, -0.1f, {0.0f, 0.0f, 0.4f}},
      {"up, looking up the table: up the table", upTable, 0.25f, {0.0f, 1.0f, 0.0f}},
      {"down, looking up the table: back", upTable, -0.25f, {0.0f, -1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->position = {0.0f, 0.0f, 10.0f};
    camera->rotation = c.rotation;
    Drag(kZoom, 0.3f, c.dy);
    ExpectNear(camera->position - glm::vec3(0.0f, 0.0f, 10.0f), c.moved);
    Release(kZoom);
  }
}

TEST_F(CameraMoveTest, HeldOffsetKeepsMovingUntilRelease) {
  Drag(kZoom, 0.0f, 0.1f, 3);
  EXPECT_NEAR(camera->position.z, 10.0f - 3 * 0.4f, 1e-4f);
  EXPECT_TRUE(move->isZooming);
  Release(kZoom);
  EXPECT_FALSE(move->isZooming);
  f.Frames(2);
  EXPECT_NEAR(camera->position.z, 10.0f - 3 * 0.4f, 1e-4f);
}

TEST_F(CameraMoveTest, RightDragPansInTheCameraPlane) {
  Drag(kPan, 0.25f, -0.5f);
  ExpectNear(camera->position, {1.0f, -2.0f, 10.0f});
  EXPECT_TRUE(move->isPanning);
  EXPECT_FALSE(move->isRotating);
}

TEST_F(CameraMoveTest, LeftDragTurnsTheViewTheWayOfTheDrag) {
  // Looking up the table: a drag up tilts the view up (towards +z), a drag
  // right turns it right (towards +x); the camera stays where it is.
  const glm::quat upTable = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  camera->rotation = upTable;
  Drag(kRotate, 0.0f, 0.5f);  // 0.5 × 4 = 2 degrees
  EXPECT_GT(Forward().z, 0.03f);
  EXPECT_NEAR(Forward().x, 0.0f, 1e-5f);
  Release(kRotate);

  camera->rotation = upTable;
  Drag(kRotate, 0.5f, 0.0f);
  EXPECT_GT(Forward().x, 0.03f);
  EXPECT_NEAR(Forward().z, 0.0f, 1e-5f);
  ExpectNear(camera->position, {0.0f, 0.0f, 10.0f});
}

TEST_F(CameraMoveTest, TheViewCannotBeMovedOffTheTable) {
  // Looking straight down from height 10 over the middle of the table.
  struct Case {
    const char* name;
    int button;
    float dx, dy;
  };
  const Case cases[] = {
      {"panned far right", kPan, 1.0f, 0.0f},         {"panned far down the table", kPan, 0.0f, -1.0f},
      {"zoomed into the table", kZoom, 0.0f, 1.0f},   {"zoomed far away", kZoom, 0.0f, -1.0f},
      {"turned to the horizon", kRotate, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->position = {0.0f, 0.0f, 10.0f};
    camera->rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    Drag(c.button, c.dx, c.dy, 400);
    Release(c.button);
    const glm::vec3 p = camera->position, f = Forward();
    ASSERT_LT(f.z, -0.2f) << "the view no longer comes down onto the table";
    const glm::vec3 look = p + f * (-p.z / f.z);
    EXPECT_GE(look.x, move->lookMin.x - 1e-3f);
    EXPECT_LE(look.x, move->lookMax.x + 1e-3f);
    EXPECT_GE(look.y, move->lookMin.y - 1e-3f);
    EXPECT_LE(look.y, move->lookMax.y + 1e-3f);
    EXPECT_GE(p.z, move->lowest - 1e-3f);
    EXPECT_LE(p.z, move->highest + 1e-3f);
  }
}

TEST_F(CameraMoveTest, ShownAgainItIsBackWhereTheSceneHadIt) {
  Drag(kPan, 0.25f, -0.5f, 5);
  ASSERT_NE(camera->position, glm::vec3(0.0f, 0.0f, 10.0f));
  camera->SetShown(false);  // the other view is chosen ...
  f.Frames(1);
  camera->SetShown(true);  // ... and this one again
  f.Frames(1);
  ExpectNear(camera->position, {0.0f, 0.0f, 10.0f});
  EXPECT_FALSE(move->isPanning) << "the old drag does not carry on";
}

TEST_F(CameraMoveTest, ThreeDragsRunAtOnce) {
  Input& in = f.scene().input();
  in.SetMousePosition(kStart);
  for (int b : {kRotate, kPan, kZoom}) in.SetMouseButton(b, true);
  f.Frames(1);
  EXPECT_TRUE(move->isRotating && move->isPanning && move->isZooming);
  Release(kPan);
  EXPECT_TRUE(move->isRotating && !move->isPanning && move->isZooming);
}

}  // namespace
}  // namespace fc
