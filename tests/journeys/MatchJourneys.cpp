// Journeys through matches: the menu's format and target, innings played
// by the autoplay player, the game-over screen's ways back, pause.

#include <regex>

#include "journeys/JourneyTable.h"

namespace fc::test {

namespace {

/// The number in a printed "Balls:  37  /  ".
int BallsIn(const std::string& line) {
  std::smatch m;
  const std::string text = Value(line);
  return std::regex_search(text, m, std::regex("[0-9]+")) ? std::stoi(m.str()) : -1;
}

/// The T20 power play, read every second of an innings: "PowerPlay" on
/// the strip exactly while 36 or fewer balls have been bowled.
Journey PowerPlayLabel() {
  Launch run;
  run.steps = {"choose teamSelectList 2",
               "choose formatSelectList 1",
               "type revisedTarget 9999",
               "click revisedTargetButton",
               "click playT20Button",
               "frames 1",
               Show("powerPlayText", "PowerPlay"),
               "autoplay on"};
  for (int s = 0; s < 60; ++s)
    run.steps.insert(run.steps.end(), {"frames 60", Print("ballAmountText"), Print("powerPlayText")});
  run.check = [](const std::vector<std::string>& printed) {
    bool within = false, after = false;
    for (std::size_t i = 1; i + 1 < printed.size(); i += 2) {
      const int balls = BallsIn(printed[i]);
      within |= balls <= 36;
      after |= balls > 36;
      EXPECT_EQ(Value(printed[i + 1]), balls <= 36 ? "PowerPlay" : "") << printed[i];
    }
    EXPECT_TRUE(within && after) << "the innings did not pass ball 36 in 60 s";
  };
  // A second innings starts in the power play again.
  Launch again{{"choose teamSelectList 2", "choose formatSelectList 1", "click playT20Button", "frames 1",
                Show("powerPlayText", "PowerPlay")}};
  return {"the power play label is right from the first ball and goes after ball 36", {run, again}};
}

/// Two innings of each format, with Menu (restart) and New Game between
/// them; the records add up.
Journey TwoInningsOfEachFormat() {
  Launch run;
  run.steps = {"choose teamSelectList 2",
               "choose formatSelectList 1",
               PlayInnings("T20"),
               "click restartButton",
               Show("formatSelectList", "T20 International/League"),
               Show("targetT20Panel", "shown"),
               Show("targetODIPanel", "hidden"),
               PlayInnings("T20"),
               "click newGameButton",
               Show("targetT20Panel", "shown"),
               "choose formatSelectList 2",
               PlayInnings("ODI"),
               "click restartButton",
               Show("targetODIPanel", "shown"),
               Show("targetT20Panel", "hidden"),
               PlayInnings("ODI"),
               "click newGameButton",
               Show("targetODIPanel", "shown"),
               Show("achGames", "4")};
  auto ranked = [](const PrefsStore& s, const char* p) {
    const std::string r = p;
    return s.GetInt(r + "Hs_1") >= s.GetInt(r + "Hs_2") && s.GetInt(r + "Hs_2") > 0 && s.GetInt(r + "Hs_3") == 0 &&
           s.GetString(r + "TeamHs_1") == Preset(2).team && s.GetString(r + "TeamHs_2") == Preset(2).team;
  };
  run.keys = {
      KeyIs("AchGames", 4),
      KeyIs("CurrentFormat", "ODI"),
      KeyIs("TeamName", Preset(2).team),
      Holds("the win percentage is the wins over the games",
            [](const PrefsStore& s) { return s.GetInt("AchWinPct") == s.GetInt("AchWins") * 100 / 4; }),
      Holds("two T20 innings in the T20 table, by runs", [ranked](const PrefsStore& s) { return ranked(s, "T"); }),
      Holds("two ODI innings in the ODI table, by runs", [ranked](const PrefsStore& s) { return ranked(s, "O"); }),
      Holds("each best total is its table's first row", [](const PrefsStore& s) {
        return s.GetInt("HighScoreText") == s.GetInt("THs_1") && s.GetInt("HighScoreTextODI") == s.GetInt("OHs_1");
      })};
  return {"play two innings of each format with restarts and menus between them", {run}};
}

/// Escape twice on the game-over screen: the records stay as the result
/// left them.
Journey EscapeOnTheGameOverScreen() {
  Launch run;
  run.steps = {"choose teamSelectList 2",
               "choose formatSelectList 1",
               PlayInnings("T20"),
               Print("achRuns"),
               Print("achGames"),
               Print("scoreText"),
               Tap("Escape"),
               Tap("Escape"),
               "frames 600",
               Print("achRuns"),
               Print("achGames"),
               Print("scoreText"),
               Show("gameOverPanel", "shown"),
               Show("pausedPanel", "hidden")};
  run.check = [](const std::vector<std::string>& printed) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(printed[i + 3], printed[i]);
  };
  run.keys = {KeyIs("AchGames", 1)};
  return {"pause and resume on the game-over screen change nothing", {run}};
}

}  // namespace

std::vector<Journey> MatchJourneys() {
  return {
      // -5 (or 0) was taken as the target: the first run won the innings.
      {"a typed target below 1 or above 9999 is refused and says why",
       {{{"choose teamSelectList 1",
          "choose formatSelectList 1",
          "type revisedTarget -5",
          "click revisedTargetButton",
          Show("targetT20", "Target : 125 in 120 balls"),
          Show("revisedTargetHint", "A target is a whole number from 1 to 9999"),
          "type revisedTarget 9999",
          "click revisedTargetButton",
          Show("targetT20", "Target : 9999 in 120 balls"),
          Show("revisedTargetHint", ""),
          "type revisedTarget 0",
          "click revisedTargetButton",
          "type revisedTarget -2147483648",
          "click revisedTargetButton",
          "type revisedTarget 10000",
          "click revisedTargetButton",
          Show("targetT20", "Target : 9999 in 120 balls"),
          PlayInnings("T20"),
          Show("gameOverLostPanel", "shown"),
          Show("targetScoreText", "Target: 9999")},
         RunEnd::Quit,
         {KeyIs("AchGames", 1), KeyIs("AchWins", 0), KeyIs("AchWinPct", 0), KeyIs("TResHs_1", "Lost")}}}},

      // Restart ran the T20 set-up and then the ODI one.
      {"Menu after a T20 innings sets up T20 again",
       {{{"choose teamSelectList 2", "choose formatSelectList 1", PlayInnings("T20"), "click restartButton",
          Show("formatSelectList", "T20 International/League"), Show("targetT20Panel", "shown"),
          Show("targetODIPanel", "hidden"), Show("currentFormat", "T20"), "click playT20Button",
          Show("currentFormatText", "T20"), Show("ballsRemainText", "120 balls ")},
         RunEnd::Quit,
         {KeyIs("CurrentFormat", "T20")}}}},

      // The own-target field kept the last number typed, and Set brought
      // it back as the target.
      {"the own-target field shows the target in force after New Game and Menu",
       {{{"choose teamSelectList 2", "choose formatSelectList 1", "type revisedTarget 3", "click revisedTargetButton",
          PlayInnings("T20"), Show("gameOverWonPanel", "shown"), "click newGameButton", Show("revisedTarget", "125"),
          "click revisedTargetButton", Show("targetT20", "Target : 125 in 120 balls"), "type revisedTarget 4",
          "click revisedTargetButton", PlayInnings("T20"), "click restartButton", Show("revisedTarget", "125"),
          "click revisedTargetButton", Show("targetT20", "Target : 125 in 120 balls")}}}},

      // Two releases of the plunger during a pause fired the ball at
      // twice the speed on resume.
      {"plunger releases during a pause fire nothing",
       {{{"choose teamSelectList 2", "choose formatSelectList 1", "click playT20Button", "frames 120", "key down Down",
          "frames 30", "click pauseButton", "key up Down", "frames 1", Tap("Down"), "click resumeButton", "frames 600",
          Show("ballAmountText", "Balls:  0  /  "), "key down Down", "frames 60", "key up Down", "frames 1200",
          Print("ballAmountText")},
         RunEnd::Quit,
         {},
         {"--table", "plunger"},
         [](const std::vector<std::string>& printed) {
           EXPECT_GT(BallsIn(printed.back()), 0) << "a release in play still fires";
         }}}},

      PowerPlayLabel(),
      TwoInningsOfEachFormat(),
      EscapeOnTheGameOverScreen(),
  };
}

}  // namespace fc::test
