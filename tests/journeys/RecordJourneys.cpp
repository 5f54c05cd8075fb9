// Journeys through the records, career, settings and help screens.

#include "journeys/JourneyTable.h"

namespace fc::test {

namespace {

/// A first run that leaves a T20 innings in the records.
Launch OneT20Innings() {
  return {{"choose teamSelectList 2", "choose formatSelectList 1", PlayInnings("T20")},
          RunEnd::Quit,
          {Holds("a best T20 total and a first table row", [](const PrefsStore& s) {
            return s.GetInt("HighScoreText") > 0 && s.HasKey("THs_1") && s.HasKey("TTeamHs_1");
          })}};
}

}  // namespace

std::vector<Journey> RecordJourneys() {
  return {
      // The deletions waited for the next save: a kill brought them back.
      {"clearing a best total and a high-score table survives a kill",
       {OneT20Innings(),
        {{"click recordsButton", "click resetHighScoreButton", "click resetHSYesT20", Show("runHSText", "0"),
          "click resetT20HSButton", "click resetTablesYesT20", Show("THS1", "")},
         RunEnd::Kill,
         {KeyGone("HighScoreText"), KeyGone("THs_1"), KeyGone("TTeamHs_1"), KeyGone("TMarHs_7")}},
        // Read back at start: an empty row shows 0 runs and no team.
        {{"click recordsButton", Show("runHSText", "0"), Show("THS1", "0"), Show("TTeamHS1", "")}}}},

      {"a career reset survives a kill",
       {OneT20Innings(),
        {{"click careerButton", "click resetAchButton", "click resetAchYes", Show("achGames", "0")},
         RunEnd::Kill,
         {KeyIs("AchGames", 0), KeyIs("AchRuns", 0), KeyIs("AchWinPct", 0)}}}},

      // The list read "High" after a saved "Low", and choosing "High"
      // then changed nothing.
      {"the quality list shows the saved level and a choice takes effect",
       {{{"click settingsButton", "choose qualityList 0", Show("qualityList", "Low")},
         RunEnd::Quit,
         {KeyIs("fc.QualityLevel", 0)}},
        {{"click settingsButton", Show("qualityList", "Low"), "choose qualityList 2", Show("qualityList", "High")},
         RunEnd::Quit,
         {KeyIs("fc.QualityLevel", 2)}}}},

      // The caption kept "Game Objective" on every topic.
      {"the help caption names the topic on show",
       {{{"click helpButton", Show("helpDropDown", "Game Objective"), "choose helpList 3",
          Show("helpDropDown", "Create Teams"), Show("helpPanel4", "shown"), Show("helpPanel1", "hidden"),
          "choose helpList 15", Show("helpDropDown", "Contact Us / About the Developers")}}}},
  };
}

}  // namespace fc::test
