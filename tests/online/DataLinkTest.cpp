/*
 * Runs the team list screen against the loopback feeds and checks what a download may change: the
 * list's options and the editor's fields. The first good download fills the list and sets the
 * handler that listening() reports. From then on each choice of a team starts its own download,
 * and the fields are filled when it completes, from the option selected at that moment. Most tests
 * therefore settle once before they choose. The fields are compared as vectors of twelve strings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/Data.h"
#include "online/OnlineFixture.h"

namespace fc {
namespace {

using test::OnlineFixture;

Data SampleTeams() { return OnlineFixture::Sample<Data>("teams.json"); }

/// The editor's name field and its eleven batsman fields.
std::vector<std::string> EditorFields(OnlineFixture& f) {
  std::vector<std::string> out{f.W("inputEditTeam").text};
  for (int n = 1; n <= 11; ++n) out.push_back(f.W("inputBat" + std::to_string(n)).text);
  return out;
}

// The same twelve values in the same order as EditorFields, so the two compare element by element:
// index 0 is the name, index n batsman n. bat takes the batsman first and the team second, so
// bat(2, 3) is the member Bat2T3.
std::vector<std::string> TeamFields(const Data& d, int k) {
  std::vector<std::string> out{d.team(k)};
  for (int n = 1; n <= 11; ++n) out.push_back(d.bat(n, k));
  return out;
}

TEST(DataLink, TheFeedFillsTheListAndAChosenTeamFillsOnlyTheEditorsFields) {
  const Data sample = SampleTeams();
  // The sample itself, the same after a redirect, and dripping in slowly
  // while frames run.
  for (const char* path : {"/teams.json", "/moved", "/drip"}) {
    SCOPED_TRACE(path);
    OnlineFixture f;
    DataLink& link = f.AddDataLink(f.feeds.url(path));
    // Emptied so that the text found after one frame must have been written by the screen.
    f.W("worldTeamDropDown").text = "";
    f.screens.Frames(1);
    EXPECT_EQ(f.W("worldTeamDropDown").text, "Select Team");
    EXPECT_EQ(link.list->loading, 1) << "the list shows its download";
    f.Settle();
    EXPECT_EQ(link.list->loading, 0);
    std::vector<std::string> expected{"Select Team"};
    for (int k = 1; k <= 8; ++k) expected.push_back(sample.team(k));
    EXPECT_EQ(link.list->options, expected);
    EXPECT_TRUE(link.listening());

    // A copy of all stored values, so the comparison after the choice notices a change under any
    // key.
    const auto storeBefore = f.screens.prefs.values();
    ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 3));
    EXPECT_EQ(f.W("inputEditTeam").text, "") << "a choice applies when its download completes";
    EXPECT_EQ(f.http.inFlight(), 1u);
    f.Settle();
    EXPECT_EQ(EditorFields(f), TeamFields(sample, 3));
    EXPECT_EQ(f.W("editTeam").text, sample.team(3));
    EXPECT_EQ(f.screens.prefs.values(), storeBefore) << "only the editor's Save stores a team";
    EXPECT_TRUE(f.log().empty()) << f.log().front();
  }
}

TEST(DataLink, AChoiceBeforeTheFirstDownloadStartsNothingButIsAppliedWhenItArrives) {
  const Data sample = SampleTeams();
  OnlineFixture f;
  DataLink& link = f.AddDataLink(f.feeds.teamFeed());
  f.screens.Frames(1);
  link.list->options = {"Select Team", "a", "b"};  // what the scene's list might hold
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 2));
  EXPECT_FALSE(link.listening());
  EXPECT_EQ(f.http.inFlight(), 1u) << "no handler yet: the choice started no download";
  f.Settle();
  EXPECT_EQ(EditorFields(f), TeamFields(sample, 2));
  // The three entries set by hand are replaced, not added to: one prompt and eight teams.
  EXPECT_EQ(link.list->options.size(), 9u);
}

TEST(DataLink, SelectTeamShowsTheLoadAndResetButtonsWithoutADownload) {
  OnlineFixture f;
  f.AddDataLink(f.feeds.teamFeed());
  f.Settle();
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 3));
  f.Settle();
  // The buttons are hidden and the label emptied by hand, so the checks below pass only if the
  // choice itself restores them.
  f.W("loadTeamButton").shown = false;
  f.W("resetTeamButton").shown = false;
  f.W("worldTeamDropDown").text = "";
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 0));
  // No frame runs between the choice and these checks: entry 0 has to take effect on the spot.
  EXPECT_EQ(f.http.inFlight(), 0u);
  EXPECT_TRUE(f.W("loadTeamButton").shown);
  EXPECT_TRUE(f.W("resetTeamButton").shown);
  EXPECT_EQ(f.W("worldTeamDropDown").text, "Select Team");
}

TEST(DataLink, TwoQuickChoicesBothApplyTheLatestWithOneHandler) {
  const Data sample = SampleTeams();
  OnlineFixture f;
  DataLink& link = f.AddDataLink(f.feeds.teamFeed());
  f.Settle();
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 3));
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 5));
  // The second choice does not cancel the first download; both stay under way.
  EXPECT_EQ(f.http.inFlight(), 2u);
  // The first of the two to complete already shows team 5...
  ASSERT_TRUE(f.FramesUntil([&] { return f.http.inFlight() < 2; }));
  // A download that remembered the option it was started for would show team 3 here.
  EXPECT_EQ(EditorFields(f), TeamFields(sample, 5));
  // ... and the second shows it again.
  f.W("inputEditTeam").text = "typed meanwhile";
  f.Settle();
  EXPECT_EQ(EditorFields(f), TeamFields(sample, 5));
  EXPECT_TRUE(link.listening());
  // Three downloads have filled the list by now, and it still holds 1 + 8 entries.
  EXPECT_EQ(link.list->options.size(), 9u);
}

// A feed that fails, at the network or in its body: the list keeps what the
// scene gave it, the editor keeps its fields, and one log line says which
// address failed and why.
TEST(DataLink, EveryFaultOfTheFeedLeavesTheScreenAsItWas) {
  // The reason is searched for as a part of the log line; "onnect" fits with either a capital or a
  // small first letter. /drip-slow shows that the time limit covers the whole transfer: data keeps
  // coming every 500 ms, but about 5 s in all exceeds the 1500 ms allowed.
  struct Case {
    const char* path;
    const char* reason;
  } cases[] = {
      {"/error500", "not a JSON object"},
      {"/invalid.json", "not a JSON object"},
      {"/array.json", "not a JSON object"},
      {"/truncated", "transfer closed"},
      {"/never", "timed out"},
      {"/huge", "larger than the 1 MiB allowed"},
      {"/drip-slow", "timed out"},
      {"/to-file", "file"},
      {"/loop/0", "redirects"},
      {"/ten-mb", "larger than the 1 MiB allowed"},
      {"refused", "onnect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    OnlineFixture f;
    const std::string url = c.path[0] == '/' ? f.feeds.url(c.path) : test::LoopbackFeeds::RefusingUrl("/teams.json");
    DataLink& link = f.AddDataLink(url);
    f.W("inputEditTeam").text = "Kept";
    f.W("inputBat4").text = "Kept too";
    f.Settle();
    EXPECT_EQ(link.list->options, std::vector<std::string>{"Select Team"});
    EXPECT_FALSE(link.listening());
    EXPECT_EQ(f.W("inputEditTeam").text, "Kept");
    EXPECT_EQ(f.W("inputBat4").text, "Kept too");
    EXPECT_EQ(link.list->loading, 0);
    // An ASSERT, because the next lines read log()[0], which must exist.
    ASSERT_EQ(f.log().size(), 1u);
    EXPECT_NE(f.log()[0].find(url), std::string::npos) << f.log()[0];
    EXPECT_NE(f.log()[0].find(c.reason), std::string::npos) << f.log()[0];
  }
}

TEST(DataLink, MembersThatAreNotStringsOrMissingGiveEmptyNames) {
  OnlineFixture f;
  DataLink& link = f.AddDataLink(f.feeds.url("/odd.json"));
  f.Settle();
  // Team1 is a number, Team2 is null and team4 has the wrong case, so only Team3 gives a name. The
  // empty names keep their places, which leaves "Otters" at option 3, the number of its team.
  EXPECT_EQ(link.list->options, (std::vector<std::string>{"Select Team", "", "", "Otters", "", "", "", "", ""}));
  // Old text in three fields shows that the choice overwrites them, with an empty string where the
  // feed has no usable one.
  for (auto* w : {&f.W("inputEditTeam"), &f.W("inputBat1"), &f.W("inputBat11")}) w->text = "old";
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 3));
  f.Settle();
  std::vector<std::string> expected(12, "");
  // Bat2T3 lands at index 2. Bat1T3 is a number and Bat3T3 an array, so both stay empty, as do
  // batsmen 4 to 11, which the feed leaves out.
  expected[0] = "Otters";
  expected[2] = "Second";
  EXPECT_EQ(EditorFields(f), expected);
}

TEST(DataLink, WithoutANetworkAChosenTeamLeavesTheFieldsAndTheList) {
  const Data sample = SampleTeams();
  OnlineFixture f;
  DataLink& link = f.AddDataLink(f.feeds.url("/flaky.json"));
  f.Settle();
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 4));
  f.Settle();
  ASSERT_EQ(EditorFields(f), TeamFields(sample, 4));
  const auto options = link.list->options;
  // Set while nothing is in flight, so the change affects only the request of the next choice.
  f.feeds.flaky = true;
  ASSERT_TRUE(f.screens.ui().Choose("worldTeamList", 6));
  f.Settle();
  EXPECT_EQ(EditorFields(f), TeamFields(sample, 4));
  EXPECT_EQ(link.list->options, options);
  EXPECT_EQ(f.log().size(), 1u);
}

}  // namespace
}  // namespace fc
