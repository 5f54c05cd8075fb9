/*
 * Measures each frame by subtracting the last readings of running totals (steady clock, process
 * CPU time, physics steps and seconds) from the present ones. FrameDone writes the differences to
 * the log, if one is open, and adds them to sums that RenewLines turns into the overlay's text.
 * Watch comes before the first FrameDone, since it turns physics timing on and takes the starting
 * totals.
 */
#include "app/FrameReport.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

namespace fc {

namespace {

constexpr double kRenewSeconds = 0.5;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Processor seconds of the whole process, every thread counted.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `fmt` must take exactly one double; text beyond 95 characters is cut off.
std::string Format(const char* fmt, double a) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, a);
  return buf;
}

std::string PressToBat(const InputLatency::Summary& s) {
  if (s.count == 0) return "press to bat -";
  return Format("press to bat %.1f ms", s.median * 1e3) + Format(" (worst %.1f)", s.max * 1e3);
}

/// When the program began: taken while its statics are made, before main,
/// so a first frame's time counts the whole start-up but the loading.
const double kProgramStart = SteadySeconds();

}  // namespace

FrameReport::FrameReport() : startWall_(kProgramStart) {}

FrameReport::~FrameReport() {
  if (log_) std::fclose(log_);
}

bool FrameReport::OpenLog(const std::string& path, std::string* error) {
  // The new file is opened before the old one is closed, so a failure leaves the current log
  // running.
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    *error = "cannot write the frame log '" + path + "': " + std::strerror(errno);
    return false;
  }
  if (log_) std::fclose(log_);
  log_ = f;
  const double unixNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(log_, "# frame log: seconds since start, frame ms, CPU ms, physics ms, steps, drawn, work ms\n");
  // Now less the time already run: opened 2 s after the start at Unix time 1000, it notes 998.
  // Adding a line's first column gives that frame's Unix time.
  std::fprintf(log_, "# started at %.6f Unix seconds\n", unixNow - (SteadySeconds() - startWall_));
  return true;
}

void FrameReport::Watch(Scene& scene) {
  scene.physics().timed = true;
  lastSteps_ = scene.physics().stepsTaken();
  lastPhysics_ = scene.physics().stepSeconds();
}

void FrameReport::FrameBegins() { begun_ = SteadySeconds(); }

void FrameReport::FrameDone(const Scene& scene, bool drawn) {
  const double now = SteadySeconds();
  const double cpu = ProcessCpuSeconds();
  const PhysicsWorld& physics = scene.physics();
  const double wall = lastWall_ < 0.0 ? now - startWall_ : now - lastWall_;
  const double physicsSeconds = physics.stepSeconds() - lastPhysics_;
  const std::uint64_t steps = physics.stepsTaken() - lastSteps_;
  const double cpuSeconds = cpu - lastCpu_;
  // Without a FrameBegins call the work time falls back to the whole frame time. Clearing begun_
  // next keeps an old beginning from being used for a later frame.
  const double work = begun_ < 0.0 ? wall : now - begun_;
  begun_ = -1.0;
  lastWall_ = now;
  lastCpu_ = cpu;
  lastPhysics_ = physics.stepSeconds();
  lastSteps_ = physics.stepsTaken();
  if (log_)
    std::fprintf(log_, "%.4f %.2f %.2f %.3f %llu %d %.2f\n", now - startWall_, wall * 1e3, cpuSeconds * 1e3,
                 physicsSeconds * 1e3, static_cast<unsigned long long>(steps), drawn ? 1 : 0, work * 1e3);
  ++sums_.frames;
  sums_.wall += wall;
  sums_.cpu += cpuSeconds;
  sums_.physics += physicsSeconds;
  sums_.worstWall = std::max(sums_.worstWall, wall);
  if (now - linesRenewed_ >= kRenewSeconds) RenewLines(now, scene);
}

// Averages the frames since the last renewal, then clears the sums so the worst frame is that of
// this stretch alone. 30 frames over 0.5 s give 60 fps and 16.7 ms a frame.
void FrameReport::RenewLines(double now, const Scene& scene) {
  linesRenewed_ = now;
  if (sums_.frames == 0) return;
  const double n = sums_.frames;
  lines_ = {
      Format("%.0f fps", sums_.wall > 0.0 ? n / sums_.wall : 0.0),
      Format("frame %.1f ms", sums_.wall / n * 1e3) + Format(" (worst %.1f)", sums_.worstWall * 1e3),
      Format("CPU %.1f ms a frame", sums_.cpu / n * 1e3),
      Format("physics %.2f ms a frame", sums_.physics / n * 1e3),
      PressToBat(scene.pressLatency().Summarise()),
  };
  sums_ = Sums{};
}

}  // namespace fc
