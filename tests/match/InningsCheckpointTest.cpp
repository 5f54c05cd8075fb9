#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/InningsCheckpoint.h"
#include "match/InningsStory.h"
#include "match/ScoreFixture.h"

namespace fc {
namespace {

BallRow Row(int ball, const std::string& commentary) {
  BallRow r;
  r.ball = ball;
  r.contact = "four";
  r.runs = 4;
  r.batsman = 1;
  r.batsmanName = "A \"quoted\" name, with \"rows\":[] in it";
  r.gameSeconds = 1.25 * ball;
  r.score = 4 * ball;
  r.commentary = commentary;
  return r;
}

/// The rows a checkpoint gives back to a new run of the program.
std::vector<BallRow> RowsBack(const std::string& state) {
  test::ScoreFixture g;
  g.Innings("T20", 150);
  EXPECT_TRUE(InningsCheckpoint::Restore(g.scene(), state)) << state;
  return InningsStory::Of(g.scene()).rows();
}

// A checkpoint is written at every ball, and the rows already written are
// kept as text from one to the next: each checkpoint must still hold
// exactly the rows of the innings it is taken of, when the innings grows by
// a ball, starts again shorter, has an earlier row changed, or has none.
TEST(InningsCheckpoint, EachCheckpointHoldsExactlyTheRowsOfTheInningsAtThatBall) {
  test::ScoreFixture f;
  f.Innings("T20", 150);
  const std::vector<BallRow> three = {Row(1, "one"), Row(2, "two"), Row(3, "three")};
  std::vector<BallRow> four = three;
  four.push_back(Row(4, "four"));
  const std::vector<BallRow> changed = {Row(1, "one"), Row(2, "another two")};
  const struct {
    const char* what;
    std::vector<BallRow> rows;
  } cases[] = {
      {"three balls", three}, {"a ball more", four}, {"an innings begun again", {Row(1, "one")}},
      {"a grown one again", four}, {"an earlier row changed", changed}, {"no ball yet", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InningsStory::Of(f.scene()).Resume(f.scene(), c.rows);
    EXPECT_EQ(RowsBack(InningsCheckpoint::Capture(f.scene())), c.rows);
  }
}

}  // namespace
}  // namespace fc
