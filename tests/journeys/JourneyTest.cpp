// Journeys through the real program: each one walks the screens by control
// id as a player does, over one or more runs on the same saves, and reads
// the widget texts and the store back.

#include <cctype>

#include "journeys/JourneyTable.h"
#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/SceneFixture.h"

namespace fc::test {
namespace {

// Opens the saves through a store of its own once the run's process has ended, so the checks see
// what was written to disk, not what the program held in memory. For a rule, the key serves only
// as the failure message.
void ExpectKeys(const std::string& saves, const std::vector<KeyCheck>& checks) {
  CapturingLog log;
  SqlitePrefsStore store(saves, &log);
  for (const KeyCheck& c : checks) {
    switch (c.kind) {
      case KeyCheck::Kind::Text: EXPECT_EQ(store.GetString(c.key), c.text) << c.key; break;
      case KeyCheck::Kind::Int: EXPECT_EQ(store.GetInt(c.key), c.number) << c.key; break;
      case KeyCheck::Kind::Missing: EXPECT_FALSE(store.HasKey(c.key)) << c.key << " is still saved"; break;
      case KeyCheck::Kind::Rule: EXPECT_TRUE(c.rule(store)) << c.key; break;
    }
  }
}

// Compares line by line, in order. The counts must match first, since the loop indexes both lists
// by the expected one.
void ExpectPrinted(const std::vector<std::string>& printed, const std::vector<std::string>& expected,
                   const std::string& out) {
  ASSERT_EQ(printed.size(), expected.size()) << out;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& want = expected[i];
    // With "achRuns=*" the star is dropped and the first 8 characters, "achRuns=", must match, so
    // the id is still checked while its value is left open.
    if (want.size() >= 2 && want.compare(want.size() - 2, 2, "=*") == 0)
      EXPECT_EQ(printed[i].substr(0, want.size() - 1), want.substr(0, want.size() - 1)) << "line " << i + 1;
    else
      EXPECT_EQ(printed[i], want) << "line " << i + 1;
  }
}

TEST_P(Journeys, ShowAndKeepWhatThePlayerDid) {
  const Journey& journey = GetParam();
  // One folder serves every run of the journey, so a later run starts from what the earlier ones
  // saved.
  TempFolder saves;
  for (std::size_t i = 0; i < journey.runs.size(); ++i) {
    const Launch& run = journey.runs[i];
    SCOPED_TRACE("run " + std::to_string(i + 1) + " of " + journey.name);
    std::string script;
    std::vector<std::string> expected;
    for (const Step& step : run.steps) {
      script += step.command + "\n";
      // A step without an expected text adds nothing here, so it must print nothing, or the line
      // counts differ.
      if (!step.expect.empty()) expected.push_back(step.expect);
    }
    const ProgramResult r = RunJourney(saves.path(), script, run.end, run.args);
    // A killed run gives 128 + 9 = 137. A wrong code ends the whole journey, as later runs build
    // on this one's saves.
    ASSERT_EQ(r.exitCode, run.end == RunEnd::Kill ? 137 : 0) << r.err << r.out;
    const std::vector<std::string> printed = Lines(r.out);
    ExpectPrinted(printed, expected, r.out);
    if (run.check) run.check(printed);
    ExpectKeys(saves.path(), run.keys);
  }
}

// GoogleTest takes no spaces or punctuation in test names, so "a career reset survives a kill"
// becomes "ACareerResetSurvivesAKill". Names within one suite must still differ after this.
std::string TestName(const ::testing::TestParamInfo<Journey>& info) {
  std::string name;
  bool upper = true;
  for (char c : info.param.name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Teams, Journeys, ::testing::ValuesIn(TeamJourneys()), TestName);
INSTANTIATE_TEST_SUITE_P(Matches, Journeys, ::testing::ValuesIn(MatchJourneys()), TestName);
INSTANTIATE_TEST_SUITE_P(Records, Journeys, ::testing::ValuesIn(RecordJourneys()), TestName);
INSTANTIATE_TEST_SUITE_P(Innings, Journeys, ::testing::ValuesIn(InningsJourneys()), TestName);

// A misspelt key or axis stops the run like any bad line, instead of
// running on and doing nothing.
TEST(JourneyScripts, AKeyOrAxisTheGameDoesNotReadStopsTheRun) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"key down Dwon", "stdin:2: no key named 'Dwon' (keys: Down, Escape, C, LeftAlt, RightAlt, F3, Mute)\n"},
      {"axis LeftBatt 1", "stdin:2: no axis named 'LeftBatt' (axes: LeftBat, RightBat)\n"},
  };
  for (const Case& c : cases) {
    TempFolder saves;
    // The bad line sits second, hence "stdin:2", between two prints: a single line of output
    // proves that the script stopped there.
    const ProgramResult r = RunJourney(saves.path(), std::string("print scoreText\n") + c.line + "\nprint scoreText\n",
                                       RunEnd::Quit);
    EXPECT_EQ(r.exitCode, 2) << c.line;
    EXPECT_EQ(r.out, "scoreText=Total: 0  for  \n") << c.line;
    EXPECT_EQ(r.err, std::string(c.message) + "  " + c.line + "\n");
  }
}

}  // namespace
}  // namespace fc::test
