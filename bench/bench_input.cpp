// Press to bat: from the moment a press happened (its event's time) to the
// start of the physics step in which the bat begins to turn, in game
// milliseconds, for a key, a mouse half and an on-screen bat button. The
// presses go through the window's input mapper as SDL events stamped at
// spread-out places in a 60 Hz frame, on the default table; the bat's
// turn is read after every physics step.
//
//   build/bench/bench_input --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/AutoplayerRig.h"
#include "assembly/ControlBindings.h"
#include "screens/UIManager.h"
#include "engine/Hinge.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "platform/window/InputMapper.h"
#include "playfield/FlipperBat.h"

namespace {

const char* const kData = FC_SOURCE_DIR "/data";
constexpr glm::vec2 kWindow{540.0f, 960.0f};
constexpr int kPresses = 240;

enum class Source { Key, MouseHalf, Button };

SDL_Event PressEvent(Source source, bool down) {
  SDL_Event e{};
  switch (source) {
    case Source::Key:
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.sym = SDLK_z;
      break;
    case Source::MouseHalf:
    case Source::Button:
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 100;
      e.button.y = source == Source::Button ? 900 : 400;  // the button sits low on the left
      break;
  }
  return e;
}

void PressToBat(benchmark::State& state, Source source) {
  fc::AutoplayerRig rig(kData, "default", 7);
  if (!rig.ok()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  fc::Scene& scene = rig.scene();
  fc::BoundObjects bats;
  bats.ui = &fc::UIManager::instance(scene);
  bats.input = &scene.input();
  for (fc::SceneObject* o : rig.table().objects) {
    if (!bats.leftBat) bats.leftBat = o->Find<fc::LFBatButtonScript>();
    if (!bats.rightBat) bats.rightBat = o->Find<fc::RFBatButtonScript>();
  }
  fc::BindControls(fc::BatButtonRows(bats));
  fc::Hinge* hinge = nullptr;
  for (fc::SceneObject* o : rig.table().objects)
    if (auto* bat = o->Find<fc::FlipperBat>(); bat && bat->kind().mark == fc::BatMark::Left)
      hinge = o->Find<fc::Hinge>();
  if (!hinge) {
    state.SkipWithError("no left bat on the default table");
    return;
  }
  fc::InputMapper mapper;
  // Only the button's press: the table's half is not under it here, so
  // the button alone moves the bat.
  if (source == Source::Button) mapper.SetTable(0.0f, true);
  mapper.SetHoldButtons([](glm::vec2 p) { return p.y > 850.0f && p.x < 270.0f ? "leftBatButton" : ""; });
  rig.StartInnings("T20");
  const fc::Clock& clock = scene.clock();
  double turnedAt = -1.0;
  scene.SetStepWatcher([&](double stepStart) {
    if (turnedAt < 0.0 && std::fabs(hinge->velocity()) > 1.0f)
      turnedAt = clock.gameSeconds() - clock.frameSeconds() + stepStart;
  });
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (int i = 0; i < kPresses; ++i) {
      // The bat at rest, then a press at a place in the coming frame.
      for (int f = 0; f < 40 && std::fabs(hinge->velocity()) > 0.01f; ++f) rig.Frame(false);
      turnedAt = -1.0;
      const double place = (i + 0.5) / kPresses / 60.0;
      const double pressedAt = clock.gameSeconds() + place;
      mapper.Handle(PressEvent(source, true), scene.input(), false, false, {}, kWindow, clock.realSeconds() + place);
      for (int f = 0; f < 3 && turnedAt < 0.0; ++f) rig.Frame(false);
      if (turnedAt >= 0.0) ms.push_back((turnedAt - pressedAt) * 1000.0);
      mapper.Handle(PressEvent(source, false), scene.input(), false, false, {}, kWindow, clock.realSeconds());
      for (int f = 0; f < 20; ++f) rig.Frame(false);
      if (rig.InningsOver()) rig.StartInnings("T20");
    }
  }
  if (ms.size() != static_cast<std::size_t>(kPresses)) {
    state.SkipWithError("a press never turned the bat");
    return;
  }
  std::sort(ms.begin(), ms.end());
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
  state.counters["step_ms"] = scene.physics().fixedTimeStep * 1000.0;
  const fc::InputLatency::Summary engine = scene.pressLatency().Summarise();
  state.counters["engine_max_ms"] = engine.max * 1000.0;
}

void BM_PressToBatKey(benchmark::State& state) { PressToBat(state, Source::Key); }
void BM_PressToBatMouseHalf(benchmark::State& state) { PressToBat(state, Source::MouseHalf); }
void BM_PressToBatButton(benchmark::State& state) { PressToBat(state, Source::Button); }

}  // namespace

BENCHMARK(BM_PressToBatKey)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressToBatMouseHalf)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressToBatButton)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
