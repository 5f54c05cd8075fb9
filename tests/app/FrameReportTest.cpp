/*
 * Checks the two outputs of the frame report, the log file and the overlay lines, against frames
 * run in a bare scene. A report first watches the scene, then is told of each finished frame with
 * FrameDone, and only then are its lines read.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FrameReport.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(FrameReport, TheLogHasOneLineAFrameWithItsStepsAndWhetherItWasDrawn) {
  const std::string path = (std::filesystem::temp_directory_path() / "fc-frame-report-test.log").string();
  test::SceneFixture f;
  {
    // The report lives in this inner block so that it is gone, and its file finished, before the
    // log is read back.
    FrameReport report;
    std::string error;
    ASSERT_TRUE(report.OpenLog(path, &error)) << error;
    report.Watch(f.scene());
    for (bool drawn : {true, false, true}) {
      f.Frames(1);
      report.FrameDone(f.scene(), drawn);
    }
    f.scene().clock().scale = 0.0f;  // a stopped game takes no step
    f.Frames(1);
    report.FrameDone(f.scene(), true);
  }
  const auto lines = Lines(path);
  std::filesystem::remove(path);
  ASSERT_EQ(lines.size(), 6u) << "two header lines and one a frame";
  EXPECT_EQ(lines[0].rfind("# frame log", 0), 0u);
  // The steps that fit one frame of 1/60 second, rounded to the nearest: a fixed step of 0.005 s
  // gives 3.33, and with the half added and the fraction cut, 3.
  const int steps = static_cast<int>(1.0f / 60.0f / f.scene().physics().fixedTimeStep + 0.5f);
  const struct {
    int steps;
    int drawn;
  } expected[] = {{steps, 1}, {steps, 0}, {steps, 1}, {0, 1}};
  double lastTime = 0.0;
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(lines[i + 2]);
    std::istringstream in(lines[i + 2]);
    double time = 0, frameMs = 0, cpuMs = 0, physicsMs = 0;
    int stepsTaken = -1, drawn = -1;
    in >> time >> frameMs >> cpuMs >> physicsMs >> stepsTaken >> drawn;
    ASSERT_FALSE(in.fail());
    EXPECT_GE(time, lastTime) << "time runs forward";
    EXPECT_GE(frameMs, 0.0);
    EXPECT_GE(physicsMs, 0.0);
    // One step either way is allowed, since the frame need not be a whole number of steps and the
    // remainder can fall into a neighbouring frame.
    EXPECT_NEAR(stepsTaken, expected[i].steps, 1);
    EXPECT_EQ(drawn, expected[i].drawn);
    lastTime = time;
  }
}

TEST(FrameReport, ALogThatCannotBeWrittenSaysWhere) {
  FrameReport report;
  std::string error;
  EXPECT_FALSE(report.OpenLog("/nonexistent-folder/frames.log", &error));
  EXPECT_NE(error.find("/nonexistent-folder/frames.log"), std::string::npos) << error;
}

TEST(FrameReport, TheOverlaySaysEveryFigureAndWhenTheLatencyIsNotMeasured) {
  test::SceneFixture f;
  FrameReport report;
  report.Watch(f.scene());
  f.Frames(1);
  report.FrameDone(f.scene(), true);
  const auto& lines = report.OverlayLines();
  ASSERT_EQ(lines.size(), 5u);
  // The dash after "press to bat" stands where the figure would be: no latency has been recorded
  // in this scene.
  for (const char* word : {"fps", "frame", "CPU", "physics", "press to bat -"}) {
    bool found = false;
    for (const auto& l : lines) found = found || l.find(word) != std::string::npos;
    EXPECT_TRUE(found) << word;
  }
}

TEST(FrameReport, TheOverlayShowsTheMeasuredPressToBatDelay) {
  test::SceneFixture f;
  // Recorded in seconds and shown in milliseconds. The 2.0 expected below is the middle one of the
  // three values; their mean would read 2.3. They are recorded before Watch, so the overlay has to
  // take them from the scene.
  f.scene().pressLatency().Record(0.001);
  f.scene().pressLatency().Record(0.002);
  f.scene().pressLatency().Record(0.004);
  FrameReport report;
  report.Watch(f.scene());
  f.Frames(1);
  report.FrameDone(f.scene(), true);
  EXPECT_EQ(report.OverlayLines().back(), "press to bat 2.0 ms (worst 4.0)");
}

}  // namespace
}  // namespace fc
