#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "platform/files/MemoryPrefsStore.h"

namespace fc::test {

/// A log that keeps its lines, for assertions.
class CapturingLog : public Log {
 public:
  std::vector<std::string> lines;

 protected:
  void Put(const std::string& line) override { lines.push_back(line); }
};

/// A headless scene over an in-memory store and a capturing log:
///
///   SceneFixture f;
///   auto& o = f.scene().CreateObject("thing");
///   o.Attach<MyBehaviour>();
///   f.Frames(3);
class SceneFixture {
 public:
  explicit SceneFixture(std::uint64_t seed = 1) { Reset(seed); }

  /// Starts a fresh scene on the same store (as a second run of the program),
  /// with `http` as its HTTP back-end (none when null).
  void Reset(std::uint64_t seed = 1, Http* http = nullptr) {
    scene_.reset();
    Services s;
    s.prefs = &prefs;
    s.log = &log;
    s.http = http;
    scene_ = std::make_unique<Scene>(s, seed);
  }

  Scene& scene() { return *scene_; }
  UiModel& ui() { return scene_->ui(); }
  /// Runs n frames of 1/60 s.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) scene_->Frame(1.0f / 60.0f);
  }

  MemoryPrefsStore prefs;
  CapturingLog log;

 private:
  std::unique_ptr<Scene> scene_;
};

}  // namespace fc::test
