#pragma once

namespace fc {

/// The clock of one scene. Behaviours read it; only the scene advances it.
/// `scale` is the game's stop switch: 0 stops physics and every scaled
/// step (calls later, scaled waits, charging, swings); user interface, real-time
/// waits and downloads go on.
///
/// Several things stop the game (the player's pause, a full-screen ad, a
/// question, the innings' end); only the player's pause is undone by the
/// player alone. Whatever closes over a stopped game goes through `Run`,
/// so it can never start a game the player paused: the pause holds until
/// the player resumes, and a resume counts down before the ball moves, so
/// a hand still on the mouse does not lose it.
class Clock {
 public:
  float scale = 1.0f;
  /// The player paused the game: `Run` leaves it stopped.
  bool paused = false;

  /// Stops the game at once (and calls off a countdown).
  void Stop() {
    scale = 0.0f;
    countdown_ = 0.0f;
  }
  /// Something that stopped the game is over: it runs again unless the
  /// player's pause holds it.
  void Run() {
    if (paused) return;
    scale = 1.0f;
    countdown_ = 0.0f;
  }
  /// As `Run`, after `realSeconds` of standing still (a countdown the
  /// screens show); `Stop` calls it off.
  void RunAfter(float realSeconds) {
    if (paused) return;
    if (realSeconds <= 0.0f) return Run();
    scale = 0.0f;
    countdown_ = realSeconds;
  }
  /// Real seconds left before a `RunAfter` starts the game; 0 when none.
  float countdown() const { return countdown_; }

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
    if (countdown_ > 0.0f) {
      countdown_ -= realSeconds;
      if (countdown_ <= 0.0f) Run();
    }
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
  float countdown_ = 0.0f;
};

}  // namespace fc
