#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AutoplayStrategy.h"
#include "app/AutoplayerRig.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Body.h"
#include "engine/Scene.h"
#include "engine/Text3D.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "playfield/BallRescue.h"
#include "playfield/PlayedAndMissed.h"
#include "playfield/Bot.h"
#include "playfield/FlipperBat.h"
#include "playfield/PlungerBowlScript.h"

namespace fc {
namespace {

const std::string kData = FC_SOURCE_DIR "/data";

/// A rig on the table with a T20 innings started (nullptr if it failed).
std::unique_ptr<AutoplayerRig> Innings(const char* table, std::uint64_t seed) {
  auto rig = std::make_unique<AutoplayerRig>(kData, table, seed);
  EXPECT_TRUE(rig->ok()) << rig->error();
  if (!rig->ok()) return nullptr;
  rig->StartInnings("T20");
  return rig;
}

SceneObject* BallOf(Scene& s) {
  for (const char* tag : {"Ball", "LeftBat", "RightBat"})
    if (SceneObject* b = s.FirstTagged(tag)) return b;
  return nullptr;
}

// A new ball on either table rolls to its bowler and is bowled up the lane
// into the field: by the automatic bowler on its own, by the plunger when
// the down arrow is held and let go.
TEST(TablePlay, ANewBallReachesTheBowlerAndIsBowledUpTheTable) {
  for (const char* table : {"default", "plunger"}) {
    SCOPED_TRACE(table);
    auto made = Innings(table, 3);
    ASSERT_TRUE(made);
    AutoplayerRig& rig = *made;
    Scene& s = rig.scene();
    auto* plunger = rig.table().Object("Plunger") ? rig.table().Object("Plunger")->Find<PlungerBowlScript>() : nullptr;
    auto* bot = rig.table().Object("Bowler") ? rig.table().Object("Bowler")->Find<Bot>() : nullptr;
    ASSERT_TRUE(plunger || bot);
    bool reached = false;
    float highest = -100.0f;
    int heldFrames = 0;
    for (int frame = 0; frame < 600 && highest < 6.0f; ++frame) {
      SceneObject* ball = BallOf(s);
      ASSERT_NE(ball, nullptr) << "frame " << frame;
      reached = reached || (plunger ? plunger->ballReady() : bot->ballReady());
      if (reached) highest = std::max(highest, ball->position.y);
      if (plunger && plunger->ballReady() && heldFrames == 0) s.input().PressKey(KeyName::Down);
      if (s.input().Held(KeyName::Down) && ++heldFrames == 90) s.input().ReleaseKey(KeyName::Down);
      rig.Frame(false);
    }
    EXPECT_TRUE(reached);
    EXPECT_GE(highest, 6.0f) << "the ball went up the lane to the top of the table";
  }
}

// An autoplayed innings on each table ends by itself, and the ball never
// leaves the table on the way.
TEST(TablePlay, AnAutoplayedInningsEndsWithTheBallOnTheTable) {
  for (const char* table : {"default", "plunger"}) {
    SCOPED_TRACE(table);
    auto made = Innings(table, 11);
    ASSERT_TRUE(made);
    AutoplayerRig& rig = *made;
    long frames = 0;
    for (; !rig.InningsOver() && frames < 60L * 60 * 20; ++frames) {
      rig.Frame();
      if (SceneObject* b = BallOf(rig.scene())) {
        ASSERT_LT(std::fabs(b->position.x), 5.2f) << "frame " << frames;
        ASSERT_GT(b->position.y, -10.5f) << "frame " << frames;
        ASSERT_LT(b->position.y, 9.2f) << "frame " << frames;
      }
    }
    EXPECT_TRUE(rig.InningsOver()) << "still playing after twenty minutes";
    const MatchState& m = MatchState::Of(rig.scene());
    EXPECT_TRUE(m.ball >= 120 || ScoreManager::instance(rig.scene()).wicket >= 10);
    EXPECT_GT(m.score, 0);
  }
}

// Holding both bats up offers no shot: on both tables a ball that comes
// onto a bat raised long before is out leg before wicket ("LBW!" shown, the
// batsman out, a ball counted), so holding the bats can neither stall an
// innings nor bat it out with dot balls.
TEST(TablePlay, HoldingTheBatsUpIsOutLegBeforeWicket) {
  for (const char* table : {"default", "plunger"}) {
    SCOPED_TRACE(table);
    auto made = Innings(table, 4);
    ASSERT_TRUE(made);
    AutoplayerRig& rig = *made;
    rig.player().SetStrategy(*AutoplayStrategy::Parse("hold"));
    Scene& s = rig.scene();
    const MatchState& m = MatchState::Of(s);
    const ScoreManager& sm = ScoreManager::instance(s);
    const int ballsBefore = m.ball;
    bool textShown = false;
    for (int frame = 0; frame < 60 * 120 && PlayedAndMissed::lbws(s) == 0; ++frame) rig.Frame();
    ASSERT_EQ(PlayedAndMissed::lbws(s), 1) << "the ball came onto a raised bat";
    EXPECT_EQ(sm.wicket, 1);
    EXPECT_EQ(m.ball, ballsBefore + BallRescue::deadBalls(s) + 1) << "a ball for the wicket, one for each block before";
    EXPECT_LE(BallRescue::deadBalls(s), 1) << "at most the first ball, come before the bats were up long, is blocked";
    for (const auto& o : rig.scene().objects())
      if (auto* t = o->Find<Text3D>(); t && t->text == "LBW!") textShown = true;
    EXPECT_TRUE(textShown);
  }
}

// Soft bats (spring 200) can juggle the ball on one spot by a bat's pivot
// for ever: never still, never resting on the bat. Blind flapping on such
// a table still ends every innings in good time, on seeds that juggled
// until the 900 s cut before a juggled ball was called dead.
TEST(TablePlay, SoftBatsCannotJuggleAnInningsIntoAStall) {
  for (const std::uint64_t seed : {63u, 77u, 160u, 5001u}) {
    auto made = Innings("default", seed);
    ASSERT_TRUE(made);
    AutoplayerRig& rig = *made;
    for (SceneObject* o : rig.table().objects)
      if (auto* bat = o->Find<FlipperBat>()) bat->hitstrength = 200.0f;
    rig.player().SetStrategy(*AutoplayStrategy::Parse("flap:12"));
    for (long frames = 0; !rig.InningsOver() && frames < 60L * 900; ++frames) rig.Frame();
    EXPECT_TRUE(rig.InningsOver()) << "seed " << seed << ": still playing after 900 game seconds";
  }
}

std::uint64_t Mix(std::uint64_t h, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xffu)) * 1099511628211ull;
  return h;
}

/// Hash of every body's place and turn after each frame of an autoplayed
/// start of an innings, and of the score.
std::uint64_t GoldenRun() {
  auto rig = Innings("default", 20240601);
  if (!rig) return 0;
  std::uint64_t h = 1469598103934665603ull;
  for (int frame = 0; frame < 1800; ++frame) {
    rig->Frame();
    for (const auto& o : rig->scene().objects())
      if (o->Find<Body>()) {
        h = Mix(h, o->position.x);
        h = Mix(h, o->position.y);
        h = Mix(h, o->rotation.z);
        h = Mix(h, o->rotation.w);
      }
  }
  return Mix(h, static_cast<float>(MatchState::Of(rig->scene()).score));
}

// With the tables and physics as they are now the hash is
// 6380243217459921104 in Debug (with the sanitizers) and RelWithDebInfo alike
// (floating-point contraction is off). It changes whenever a table is
// retuned, so it is written here and in the test's XML property "hash",
// and only compared between two runs.
TEST(TablePlay, ASeededRunIsTheSameEveryTime) {
  const std::uint64_t first = GoldenRun();
  const std::uint64_t second = GoldenRun();
  EXPECT_EQ(first, second);
  RecordProperty("hash", std::to_string(first));
}

}  // namespace
}  // namespace fc
