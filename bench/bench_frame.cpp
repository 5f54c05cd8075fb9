// Frame cost of the game on the default table, headless: the physics steps
// of a 60 Hz frame with every behaviour of the table and the match managers,
// while the autoplay player works the bats.
//
//   build/bench/bench_frame --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "AllocationCounter.h"
#include "app/AutoplayerRig.h"
#include "engine/Body.h"
#include "engine/PhysicsWorld.h"
#include "engine/Contact.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Shape.h"
#include "match/InningsStory.h"
#include "match/MatchState.h"
#include "playfield/FourRunScript.h"

namespace {

const char* const kData = FC_SOURCE_DIR "/data";

/// One frame of 1/60 s of an autoplayed T20 innings; a new innings starts
/// (outside the timing) whenever one ends.
void BM_AutoplayFrame(benchmark::State& state) {
  fc::AutoplayerRig rig(kData, "default", 42);
  if (!rig.ok()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  rig.StartInnings("T20");
  for (int i = 0; i < 120; ++i) rig.Frame();  // the first ball in play
  fc::bench::FrameAllocations allocations;
  for (auto _ : state) {
    allocations.Frame([&] { rig.Frame(); });
    if (rig.InningsOver()) {
      state.PauseTiming();
      rig.StartInnings("T20");
      state.ResumeTiming();
    }
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // A frame in which nothing happens allocates nothing: only events (a
  // score, a text put up, a new ball) may.
  allocations.Report(state);
}
BENCHMARK(BM_AutoplayFrame)->Unit(benchmark::kMicrosecond);

/// A whole autoplayed innings of the format (T20: 120 balls' worth of
/// play, ODI: 300, or ten wickets). `game_s` is a rate: seconds of game
/// time per second of the thread's processor time, the speed-up of a
/// headless run over real time; `innings_s` is the game seconds of one
/// innings, to set beside the iteration's own (wall) time.
void AutoplayInnings(benchmark::State& state, const char* format, long frameCap) {
  std::uint64_t seed = 1;
  double gameSeconds = 0.0, steps = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    fc::AutoplayerRig rig(kData, "default", seed++);
    rig.StartInnings(format);
    state.ResumeTiming();
    long frames = 0;
    while (!rig.InningsOver() && frames < frameCap) {
      rig.Frame();
      ++frames;
    }
    gameSeconds += frames / 60.0;
    steps += static_cast<double>(rig.scene().physics().stepsTaken());
  }
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["innings_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  // Physics steps an innings: the time of one over this is the game's time a step.
  state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}
void BM_AutoplayInningsT20(benchmark::State& state) { AutoplayInnings(state, "T20", 60L * 60 * 20); }
void BM_AutoplayInningsODI(benchmark::State& state) { AutoplayInnings(state, "ODI", 60L * 60 * 60); }
BENCHMARK(BM_AutoplayInningsT20)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AutoplayInningsODI)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One four: the ball touches the four target of the default table in an
/// innings in play, and the runs, the ball, the batsman's figures, the card
/// and the display follow; then the ball's end (its row and commentary, the
/// charts, the checkpoint and the flush). Every contact is timed whole and
/// split where the ball's end starts and stops: `ballEnd` picks the part
/// reported (the contact's own work or the ball's end), the other is a
/// counter beside it. The texts it spawns are cleared by frames outside the
/// timing every 16 contacts.
void ScoringContact(benchmark::State& state, bool ballEnd) {
  using Clock = std::chrono::steady_clock;
  fc::AutoplayerRig rig(kData, "default", 42);
  if (!rig.ok()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  Clock::time_point endStarted, endDone;
  fc::InningsStory::Of(rig.scene()).WatchBallEnds([&](bool starting) {
    (starting ? endStarted : endDone) = Clock::now();
  });
  rig.StartInnings("T20");
  for (int i = 0; i < 120; ++i) rig.Frame();
  fc::FourRunScript* four = nullptr;
  for (const auto& object : rig.scene().objects())
    if (auto* s = object->Find<fc::FourRunScript>()) four = s;
  fc::Contact contact;
  // The ball in play (a drained one is replaced while the texts clear).
  auto touch = [&]() -> bool {
    for (const auto& object : rig.scene().objects())
      if (!object->removed() && object->Find<fc::Body>() &&
          (object->tag() == "Ball" || object->tag() == "RightBat" || object->tag() == "LeftBat")) {
        contact.object = object.get();
        contact.shape = object->Find<fc::Shape>();
        contact.body = object->Find<fc::Body>();
        return true;
      }
    return false;
  };
  if (!four || !touch()) {
    state.SkipWithError("no four target or no ball on the table");
    return;
  }
  contact.ownShape = four->object().Find<fc::Shape>();
  const glm::vec2 spot = contact.body->position();
  const std::size_t objects = rig.scene().objects().size();
  long n = 0;
  double ownSeconds = 0.0, endSeconds = 0.0;
  for (auto _ : state) {
    endStarted = endDone = {};
    const Clock::time_point start = Clock::now();
    four->OnContactBegin(contact);
    const Clock::time_point done = Clock::now();
    if (endDone == Clock::time_point{}) {
      state.SkipWithError("a contact without the ball's end");
      break;
    }
    const double end = std::chrono::duration<double>(endDone - endStarted).count();
    const double own = std::chrono::duration<double>(done - start).count() - end;
    ownSeconds += own;
    endSeconds += end;
    state.SetIterationTime(ballEnd ? end : own);
    if (++n % 16 == 0) {
      // The fours count balls too: keep the innings from ending.
      fc::MatchState::Of(rig.scene()).ball = 0;
      // Nor the pushes from draining the ball.
      contact.body->SetVelocity({0.0f, 0.0f});
      contact.body->SetPosition(spot);
      // Until the texts of the contacts are gone, so that every contact
      // meets a table as full as in play.
      for (int i = 0; i < 600 && rig.scene().objects().size() > objects; ++i) rig.Frame(false);
      // A long run still ends one now and then; and an innings has at most
      // an ODI's balls (each contact's checkpoint holds the rows before it).
      if (rig.InningsOver() || n % 256 == 0) {
        rig.StartInnings("T20");
        for (int i = 0; i < 120; ++i) rig.Frame();
      }
      if (!touch()) {
        state.SkipWithError("no ball on the table");
        break;
      }
    }
  }
  const double contacts = static_cast<double>(n > 0 ? n : 1);
  state.counters["own_us"] = ownSeconds / contacts * 1e6;
  state.counters["ball_end_us"] = endSeconds / contacts * 1e6;
}
/// The contact's own work: target to score, ball, batsman, card, display.
void BM_ScoringContact(benchmark::State& state) { ScoringContact(state, false); }
/// The ball's end of the same contacts: row, commentary, charts, checkpoint, flush.
void BM_BallEnd(benchmark::State& state) { ScoringContact(state, true); }
BENCHMARK(BM_ScoringContact)->Unit(benchmark::kMicrosecond)->Iterations(20000)->UseManualTime();
BENCHMARK(BM_BallEnd)->Unit(benchmark::kMicrosecond)->Iterations(20000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
