// Started for a window where there is no display, the game says so in one
// line and stops, rather than running a window nobody can see.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

/// Unsets a variable for the length of a test.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  ~Unset() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(NoDisplay, TheWindowedGameSaysSoInOneLineAndPointsToHeadless) {
  Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  test::TempFolder saves;
  const auto r = test::RunFlipperCricket({"--data-dir", saves.path(), "--log", saves / "device.log"});
  EXPECT_NE(r.exitCode, 0);
  const auto lines = test::Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
  EXPECT_TRUE(r.out.empty()) << r.out;

  const auto headless = test::RunFlipperCricket(
      {"--headless", "--data-dir", saves.path(), "--log", saves / "device.log"});
  EXPECT_EQ(headless.exitCode, 0) << headless.err;
}

}  // namespace
}  // namespace fc
