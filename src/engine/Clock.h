#pragma once

namespace fc {

/// The clock of one scene. Behaviours read it; only the scene advances it.
/// `scale` is the game's stop switch: 0 stops physics and every scaled
/// step (calls later, scaled waits, charging, swings); user interface, real-time
/// waits and downloads go on.
class Clock {
 public:
  float scale = 1.0f;

  /// Scaled duration of the current frame in seconds (0 while stopped).
  float frameSeconds() const { return frameSeconds_; }
  /// Real duration of the current frame in seconds.
  float realFrameSeconds() const { return realFrameSeconds_; }
  /// Scaled seconds since the scene started.
  double gameSeconds() const { return gameSeconds_; }
  /// Real seconds since the scene started (the simulated wall clock in
  /// headless runs, the real one in the window).
  double realSeconds() const { return realSeconds_; }
  long frames() const { return frames_; }

  /// Advances the clock by one frame of `realSeconds`.
  void Advance(float realSeconds) {
    realFrameSeconds_ = realSeconds;
    frameSeconds_ = realSeconds * scale;
    gameSeconds_ += frameSeconds_;
    realSeconds_ += realSeconds;
    ++frames_;
  }

 private:
  float frameSeconds_ = 0.0f;
  float realFrameSeconds_ = 0.0f;
  double gameSeconds_ = 0.0;
  double realSeconds_ = 0.0;
  long frames_ = 0;
};

}  // namespace fc
