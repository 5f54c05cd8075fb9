#pragma once

namespace fc {

/// The clock of one scene. Behaviours read it; only the scene advances it.
/// `timeScale` is the game's stop switch: 0 stops physics and every scaled
/// step (invokes, scaled waits, charging, swings); user interface, real-time
/// waits and downloads go on.
class Time {
 public:
  float timeScale = 1.0f;

  /// Scaled duration of the current frame in seconds (0 while stopped).
  float deltaTime() const { return deltaTime_; }
  /// Real duration of the current frame in seconds.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// Scaled seconds since the scene started.
  double time() const { return time_; }
  /// Real seconds since the scene started (the simulated wall clock in
  /// headless runs, the real one in the window).
  double realTime() const { return realTime_; }
  long frameCount() const { return frameCount_; }

  /// Advances the clock by one frame of `realSeconds`.
  void Advance(float realSeconds) {
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale;
    time_ += deltaTime_;
    realTime_ += realSeconds;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double realTime_ = 0.0;
  long frameCount_ = 0;
};

}  // namespace fc
