// Frame cost of the game on the default table, headless: the physics steps
// of a 60 Hz frame with every behaviour of the table and the match managers,
// while the autoplay player works the bats.
//
//   build/bench/bench_frame --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include "app/AutoplayerRig.h"
#include "engine/Scene.h"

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
  for (auto _ : state) {
    rig.Frame();
    if (rig.InningsOver()) {
      state.PauseTiming();
      rig.StartInnings("T20");
      state.ResumeTiming();
    }
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayFrame)->Unit(benchmark::kMicrosecond);

/// A whole autoplayed T20 innings (120 balls' worth of play, or ten
/// wickets). `game_s` is a rate: seconds of game time per second of wall
/// time, the speed-up of a headless run over real time.
void BM_AutoplayInnings(benchmark::State& state) {
  std::uint64_t seed = 1;
  double gameSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    fc::AutoplayerRig rig(kData, "default", seed++);
    rig.StartInnings("T20");
    state.ResumeTiming();
    long frames = 0;
    while (!rig.InningsOver() && frames < 60L * 60 * 20) {
      rig.Frame();
      ++frames;
    }
    gameSeconds += frames / 60.0;
  }
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayInnings)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
