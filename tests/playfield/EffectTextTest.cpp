/*
 * Checks when short-lived objects leave the scene: floating texts, which go after their
 * DestroyTime or when their innings ends, and a parent that DestroyParent removes with its
 * children. Each case works in a fresh scene, runs some frames and looks objects up by name, so a
 * null result means the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/ObjectTemplate.h"
#include "engine/Text3D.h"
#include "match/MatchState.h"
#include "playfield/DestroyOnAnimationEnd.h"
#include "playfield/FloatingText.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

TEST(EffectTextTest, FloatingTextGoesAfterItsTime) {
  struct Case {
    float destroyTime;
    int framesPresent;  // still there after these frames of 1/60 s
    int framesGone;     // gone after these
  };
  // At 60 frames a second 3.0 s is 180 frames and 0.5 s is 30. Each limit is checked 6 frames
  // before and 6 after, so a frame of rounding cannot decide the result.
  const Case cases[] = {
      {3.0f, 174, 186},  // 2.9 s and 3.1 s
      {0.5f, 24, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destroyTime);
    test::SceneFixture f;
    ObjectTemplate text{"FloatingText", "", [&](SceneObject& o) {
                          o.Attach<Text3D>();
                          o.Attach<FloatingText>().DestroyTime = c.destroyTime;
                        }};
    f.scene().Spawn(text, {1.0f, 2.0f, 0.0f});
    f.Frames(c.framesPresent);
    EXPECT_NE(f.scene().FindByName("FloatingText"), nullptr);
    // Both counts start at the spawn, so only the difference is run here: 186 - 174 = 12 more
    // frames.
    f.Frames(c.framesGone - c.framesPresent);
    EXPECT_EQ(f.scene().FindByName("FloatingText"), nullptr);
  }
}

// A "Bowled!" of the last ball showed 1.5 s into the next match, and a
// "Four" stayed behind the game-over screen: a text ends with its innings.
TEST(EffectTextTest, FloatingTextEndsWithItsInnings) {
  struct Case {
    const char* what;
    void (*end)(MatchState&);
  };
  // Each case changes a single field of the match state, which shows that either change is enough
  // by itself.
  const Case cases[] = {
      {"a result", [](MatchState& m) { m.gameResult = "Won"; }},
      {"a leave or a new match", [](MatchState& m) { ++m.innings; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SceneFixture f;
    ObjectTemplate text{"FloatingText", "", [](SceneObject& o) {
                          o.Attach<Text3D>();
                          o.Attach<FloatingText>().DestroyTime = 3.0f;
                        }};
    f.scene().Spawn(text, {1.0f, 2.0f, 0.0f});
    // 30 frames are 0.5 s of the text's 3 s, so its own time cannot explain the removal below.
    f.Frames(30);
    ASSERT_NE(f.scene().FindByName("FloatingText"), nullptr);
    f.scene().clock().Stop();  // the innings' end stops the clock: the text's time stands still
    c.end(MatchState::Of(f.scene()));
    f.Frames(2);
    EXPECT_EQ(f.scene().FindByName("FloatingText"), nullptr);
  }
}

TEST(EffectTextTest, AnimationEndRemovesTheParentWithItsChildren) {
  test::SceneFixture f;
  SceneObject& parent = f.scene().CreateObject("Parent");
  SceneObject& animated = f.scene().CreateObject("Animated", "", &parent);
  f.scene().CreateObject("Sibling", "", &parent);
  f.scene().CreateObject("Other");
  auto& end = animated.Attach<DestroyOnAnimationEnd>();
  f.Frames(1);
  // The call is made on Animated, yet Sibling must go too, because the whole tree under Parent is
  // removed. Other has no parent and shows that the removal stops there.
  end.DestroyParent();
  f.Frames(1);
  for (const char* gone : {"Parent", "Animated", "Sibling"}) EXPECT_EQ(f.scene().FindByName(gone), nullptr) << gone;
  EXPECT_NE(f.scene().FindByName("Other"), nullptr);
}

TEST(EffectTextTest, AnimationEndWithoutParentRemovesNothing) {
  test::SceneFixture f;
  auto& end = f.scene().CreateObject("Alone").Attach<DestroyOnAnimationEnd>();
  f.Frames(1);
  end.DestroyParent();
  f.Frames(1);
  EXPECT_NE(f.scene().FindByName("Alone"), nullptr);
}

}  // namespace
}  // namespace fc
