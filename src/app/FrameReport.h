#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fc {

class Scene;

/// The game's own account of its frames: what the performance overlay
/// shows and what `--frame-log FILE` writes, one line a frame:
///
///   # frame log: seconds since start, frame ms, CPU ms, physics ms, steps, drawn, work ms
///   # started at 1766710000.123456 Unix seconds
///   0.1042 16.70 9.81 0.42 8 1 5.12
///
/// "frame ms" is the wall-clock time since the last frame began, "work ms"
/// the frame's own, from its beginning (`FrameBegins`, after the pacing's
/// wait) to its end (after the buffer swap), "CPU ms"
/// the processor time the whole process spent in it (every thread: the
/// software renderer's included), "physics ms" the time of its physics
/// steps, "drawn" 1 when the frame reached the screen and 0 when it looked
/// as the one before and was not drawn again.
class FrameReport {
 public:
  FrameReport();
  ~FrameReport();
  FrameReport(const FrameReport&) = delete;
  FrameReport& operator=(const FrameReport&) = delete;

  /// Starts writing the log to `path`. False with the reason on failure.
  bool OpenLog(const std::string& path, std::string* error);
  /// Turns the physics timing on in `scene` (the report needs it).
  void Watch(Scene& scene);

  /// Call once a frame, as it begins (after the pacing's wait).
  void FrameBegins();
  /// Call once a frame, after it: records it and writes its log line.
  void FrameDone(const Scene& scene, bool drawn);

  /// The overlay's lines, renewed twice a second (so a resting screen does
  /// not change every frame). The press-to-bat line is the scene's own
  /// measure of the last presses (from a press to the step that turns the
  /// bat): median and worst, or "-" before the first press.
  const std::vector<std::string>& OverlayLines() const { return lines_; }

  bool overlayShown = false;

 private:
  struct Sums {
    int frames = 0;
    double wall = 0.0, cpu = 0.0, physics = 0.0, worstWall = 0.0;
  };
  void RenewLines(double now, const Scene& scene);

  std::FILE* log_ = nullptr;
  double startWall_ = 0.0;  ///< steady seconds when the program began
  double lastWall_ = -1.0;
  double begun_ = -1.0;   ///< steady seconds when this frame began (-1: not told)
  double lastCpu_ = 0.0;  ///< the first frame counts the whole start-up
  double lastPhysics_ = 0.0;
  std::uint64_t lastSteps_ = 0;
  double linesRenewed_ = 0.0;
  Sums sums_;
  std::vector<std::string> lines_;
};

}  // namespace fc
