// Processor time of a windowed frame on a table of the real one's size:
// building the table's draw list and the screens' ImGui frame (what the
// game thread pays before OpenGL takes over), and a whole drawn frame for
// comparison. The window needs a display; under CI run it as
//
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/bench/bench_window
//
// Without one, the window benchmarks skip and only the table's draw list is timed.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/Scene.h"
#include "platform/files/MemoryPrefsStore.h"

#ifdef FC_HAVE_WINDOW
#include "platform/window/TableView.h"
#include "support/window/WindowDemo.h"
#include "platform/window/WindowPlatform.h"
#include "app/Autoplayer.h"
#include "app/MenuPilot.h"
#include "assembly/SceneBuilder.h"

namespace {

struct Demo {
  fc::MemoryPrefsStore prefs;
  std::unique_ptr<fc::Scene> scene;
  Demo() {
    fc::Services s;
    s.prefs = &prefs;
    scene = std::make_unique<fc::Scene>(s, 7);
    fc::WindowDemo::Build(*scene);
  }
};

/// The window of every benchmark, opened once; without a display the
/// benchmark is skipped and nullptr comes back.
fc::WindowPlatform* WindowOrSkip(benchmark::State& state) {
  static std::unique_ptr<fc::WindowPlatform> window;
  static std::string error;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      error = "no display (run under xvfb-run)";
    } else {
      window = std::make_unique<fc::WindowPlatform>();
      fc::WindowOptions options;
      options.vsync = false;
      options.audio = false;
      options.dataDir = FC_SOURCE_DIR "/data";
      if (!window->Open(options, nullptr, &error)) window.reset();
    }
  }
  if (!window) state.SkipWithError(error.c_str());
  return window.get();
}

void BM_TableDrawList(benchmark::State& state) {
  Demo demo;
  fc::TableView view;
  fc::FrameView frame;
  for (auto _ : state) {
    view.Build(*demo.scene, 0.5625f, frame);
    benchmark::DoNotOptimize(frame.opaque.data());
  }
  state.counters["items"] = static_cast<double>(frame.opaque.size() + frame.transparent.size());
}
BENCHMARK(BM_TableDrawList)->Unit(benchmark::kMicrosecond);

void BM_WindowDrawLists(benchmark::State& state) {
  fc::WindowPlatform* window = WindowOrSkip(state);
  if (!window) return;
  Demo demo;
  for (int i = 0; i < 5; ++i) window->BuildDrawLists(*demo.scene);  // screens laid out, fonts made
  for (auto _ : state) window->BuildDrawLists(*demo.scene);
}
BENCHMARK(BM_WindowDrawLists)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
  fc::WindowPlatform* window = WindowOrSkip(state);
  if (!window) return;
  Demo demo;
  for (auto _ : state) {
    window->PumpEvents(*demo.scene);
    demo.scene->Frame(1.0f / 60.0f, [&] { window->Render(*demo.scene); });
    window->Present();
  }
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

/// The real game under autoplay: the scene built as the program builds it,
/// the pilot working the menus and the player the bats.
struct AutoplayedGame {
  fc::MemoryPrefsStore prefs;
  std::unique_ptr<fc::Scene> scene;
  fc::Autoplayer player{3};
  fc::MenuPilot pilot{"T20", 1};
  explicit AutoplayedGame(fc::WindowPlatform* window) {
    fc::Services s;
    s.prefs = &prefs;
    if (window) {
      s.screen = &window->screen();
      s.quality = &window->quality();
    }
    scene = std::make_unique<fc::Scene>(s, 3);
    fc::SceneConfig config;
    config.dataDir = FC_SOURCE_DIR "/data";
    std::string error;
    if (!fc::BuildScene(*scene, config, &error)) std::abort();
    scene->Frame(0.0f);
  }
  void Frame(fc::WindowPlatform* window) {
    pilot.Step(*scene);
    player.Step(*scene);
    if (window)
      scene->Frame(1.0f / 60.0f, [&] { window->BuildDrawLists(*scene); });
    else
      scene->Frame(1.0f / 60.0f);
  }
};

// Processor time a frame of the game costs headless (update only) and in
// the window (update plus building the draw lists of table and screens).
void BM_GameFrameHeadless(benchmark::State& state) {
  AutoplayedGame game(nullptr);
  fc::bench::FrameAllocations allocations;
  for (auto _ : state) allocations.Frame([&] { game.Frame(nullptr); });
  allocations.Report(state);
}
BENCHMARK(BM_GameFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_GameFrameWindow(benchmark::State& state) {
  fc::WindowPlatform* window = WindowOrSkip(state);
  if (!window) return;
  AutoplayedGame game(window);
  fc::bench::FrameAllocations allocations;
  for (auto _ : state) allocations.Frame([&] { game.Frame(window); });
  allocations.Report(state);
}
BENCHMARK(BM_GameFrameWindow)->Unit(benchmark::kMicrosecond);

/// A whole drawn frame of the autoplayed game at Medium quality (update,
/// draw lists, OpenGL, swap), each timed on the wall clock; `p50_ms` and
/// `p95_ms` are the median and the 95th percentile of the frames. For the
/// frame budget on two cores run it as
///
///   LP_NUM_THREADS=2 taskset -c 2,3 xvfb-run -a build/bench/bench_window --benchmark_filter=MatchFrameDrawn
void BM_MatchFrameDrawn(benchmark::State& state) {
  fc::WindowPlatform* window = WindowOrSkip(state);
  if (!window) return;
  window->quality().SetLevel(1, true);
  AutoplayedGame game(window);
  auto drawn = [&] {
    window->PumpEvents(*game.scene);
    game.pilot.Step(*game.scene);
    game.player.Step(*game.scene);
    game.scene->Frame(1.0f / 60.0f, [&] { window->Render(*game.scene); });
    window->Present();
  };
  for (int i = 0; i < 240; ++i) drawn();  // through the menus into the match
  std::vector<double> ms;
  ms.reserve(4096);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    drawn();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
}
BENCHMARK(BM_MatchFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

#else

namespace {
void BM_WindowMissing(benchmark::State& state) { state.SkipWithError("this build has no window"); }
BENCHMARK(BM_WindowMissing);
}  // namespace

#endif

BENCHMARK_MAIN();
