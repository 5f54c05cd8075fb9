#include <gtest/gtest.h>

#include "app/BatSwing.h"

namespace fc {
namespace {

// The look ahead follows a ball from well beyond the bat's reach: the
// meeting of a ball that comes near only late in the look ahead is found,
// and one that flies clear of the bat all along is never met, whichever
// press is looked at.
TEST(BatSwing, AFarBallIsMetOnlyWhenItsFlightComesNearTheBat) {
  struct Case {
    const char* what;
    glm::vec2 ball, velocity;
    bool metByAPress;
  };
  const Case cases[] = {
      {"falling fast from far above the face", {1.2f, 3.0f}, {0.0f, -12.0f}, true},
      {"coming in from far to the side", {7.0f, 0.2f}, {-16.0f, 1.0f}, true},
      {"flying away up the table", {1.2f, 2.5f}, {0.0f, 12.0f}, false},
      {"falling past well beside the bat", {6.0f, 3.0f}, {0.0f, -12.0f}, false},
      {"thrown up and falling back beside the tip", {4.0f, 0.0f}, {0.0f, 2.0f}, false},
  };
  const BatSwing swing({0.0f, 0.0f}, 0.0f, 1.0f, 2.0f);
  const glm::vec2 gravity{0.0f, -5.0f};
  for (const Case& c : cases) {
    bool met = false;
    for (int press = -1; press <= 24 && !met; ++press) met = swing.Predict(c.ball, c.velocity, gravity, press).met;
    EXPECT_EQ(met, c.metByAPress) << c.what;
  }
}

}  // namespace
}  // namespace fc
