// Processor time of a windowed frame on a table of the real one's size:
// building the table's draw list and the screens' ImGui frame (what the
// game thread pays before OpenGL takes over), and a whole drawn frame for
// comparison. The window needs a display; under CI run it as
//
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/bench/bench_window
//
// Without one, the window benchmarks skip and only the table's draw list is timed.

#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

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
    pilot.Step(scene->ui());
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
  for (auto _ : state) game.Frame(nullptr);
}
BENCHMARK(BM_GameFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_GameFrameWindow(benchmark::State& state) {
  fc::WindowPlatform* window = WindowOrSkip(state);
  if (!window) return;
  AutoplayedGame game(window);
  for (auto _ : state) game.Frame(window);
}
BENCHMARK(BM_GameFrameWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

#else

namespace {
void BM_WindowMissing(benchmark::State& state) { state.SkipWithError("this build has no window"); }
BENCHMARK(BM_WindowMissing);
}  // namespace

#endif

BENCHMARK_MAIN();
