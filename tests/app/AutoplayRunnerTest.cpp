#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/AutoplayRunner.h"
#include "app/Game.h"
#include "app/Options.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"

namespace fc {
namespace {

std::map<std::string, long> Counts(const std::string& line) {
  std::map<std::string, long> out;
  static const std::regex field(R"re((\w+)=(-?\d+)(\s|$))re");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = std::stol((*it)[2]);
  return out;
}

// A seeded innings on the default table, played by the runner in this
// process. The targets report every contact to the score manager, which
// keeps its own tallies; the counts on the innings line must add up to
// exactly what the score manager saw: its balls, wickets and runs, and its
// one, two, four, six and dot tallies. The table's values: ones 1 run,
// twos 2 (4 in the power play, tallied as a four), fours 4, sixes 6,
// wides 1, dots 0, bumpers 1 or 0; a wide counts no ball; a dropped catch
// is 2 runs in T20; a dead ball is a dot ball.
TEST(AutoplayRunner, AnInningsLineCountsTheContactsTheScoreManagerSaw) {
  for (const char* strategy : {"watch", "mash:1"}) {
    SCOPED_TRACE(strategy);
    Options o;
    o.headless = true;
    o.memoryStore = true;
    o.logFile = "/dev/null";
    o.autoplay = true;
    o.innings = 1;
    o.seed = 21;
    o.target = 999;
    o.strategy = *AutoplayStrategy::Parse(strategy);
    Game game(o);
    std::string error;
    ASSERT_TRUE(game.Init(&error)) << error;
    std::ostringstream out;
    ASSERT_EQ(AutoplayRunner(game).Run(o, out), 0) << out.str();
    const std::string line = out.str().substr(0, out.str().find('\n'));
    SCOPED_TRACE(line);
    auto c = Counts(line);
    const ScoreManager& sm = ScoreManager::instance(game.scene());
    const MatchState& m = MatchState::Of(game.scene());
    EXPECT_EQ(c["score"], m.score);
    EXPECT_EQ(c["balls"], m.ball);
    EXPECT_EQ(c["wickets"], sm.wicket);

    EXPECT_EQ(c["ones"], sm.oneRun);
    EXPECT_EQ(c["sixes"], sm.sixRun);
    EXPECT_EQ(c["dot_balls"], sm.dotBall);
    EXPECT_EQ(c["twos"] + c["fours"], sm.twoRun + sm.fourRun) << "power-play twos are tallied as fours";
    EXPECT_EQ(c["caught"] + c["bowled"] + c["lbw"], sm.wicket);
    EXPECT_EQ(c["ones"] + c["twos"] + c["fours"] + c["sixes"] + c["bumpers"] + c["dots"] + c["caught"] + c["dropped"] +
                  c["bowled"] + c["lbw"] + c["dead"],
              m.ball)
        << "every contact but a wide is a ball";
    // A T20 bumper pays 1 or nothing (a dot ball, as dead balls are: played
    // and missed, blocked, kept out); what the other contacts do not
    // account for came off the bumpers that pay.
    const long powerPlayTwos = c["twos"] - sm.twoRun;
    const long bumperRuns = m.score - (c["ones"] + 2 * sm.twoRun + 4 * powerPlayTwos + 4 * c["fours"] + 6 * c["sixes"] +
                                       c["wides"] + 2 * c["dropped"]);
    EXPECT_GE(bumperRuns, 0);
    EXPECT_LE(bumperRuns, c["bumpers"]);
    EXPECT_EQ(c["dots"] + c["dead"] + c["bumpers"] - bumperRuns, sm.dotBall);
    EXPECT_GT(c["ones"] + c["fours"] + c["sixes"], 0) << "an innings of real play";
    std::smatch seconds;
    ASSERT_TRUE(std::regex_search(line, seconds, std::regex(R"( game_s=(\d+\.\d))")));
    EXPECT_GT(std::stod(seconds[1]), 10.0);
  }
}

}  // namespace
}  // namespace fc
