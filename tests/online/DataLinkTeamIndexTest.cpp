/*
 * Drives the team index screen against a loopback feed server and checks its text, list, picture
 * and log at chosen moments. Frames(1) looks at the screen while the first download is still
 * running, Settle runs on until the downloads are through, and Choose makes the pick in the list.
 * A picked match takes two downloads, first the index again and then the picture whose address the
 * index holds, so the state between them is tested as well as the end. The expected texts are read
 * from the sample index.json.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/DataTeamIndex.h"
#include "online/OnlineFixture.h"

namespace fc {
namespace {

using test::OnlineFixture;
using Index = DataLinkTeamIndex;

DataTeamIndex SampleIndex() { return OnlineFixture::Sample<DataTeamIndex>("index.json"); }

// Copies the pixels on show. With no picture the vector is empty, so a comparison with sample
// pixels fails cleanly instead of following a null pointer.
std::vector<std::uint8_t> Shown(OnlineFixture& f) {
  const auto& image = f.W("teamIndex").image;
  return image ? image->rgba : std::vector<std::uint8_t>{};
}

TEST(DataLinkTeamIndex, StartShowsThePromptThenTheMatchesAndTheDefaultPicture) {
  const DataTeamIndex sample = SampleIndex();
  OnlineFixture f;
  Index& screen = f.AddTeamIndex(f.feeds.indexFeed());
  f.screens.Frames(1);
  EXPECT_EQ(f.W("teamIndexDropDown").text, "Select Match");
  EXPECT_EQ(screen.schedule->text, Index::kPrompt);
  EXPECT_EQ(screen.list->loading, 1);
  f.Settle();
  std::vector<std::string> expected{"Select Match"};
  // Matches count from 1 because option 0 is the prompt entry; an option's position in the list is
  // therefore its match number.
  for (int k = 1; k <= 6; ++k) expected.push_back(sample.match(k));
  EXPECT_EQ(screen.list->options, expected);
  EXPECT_TRUE(screen.listening());
  ASSERT_TRUE(f.W("teamIndex").image);
  EXPECT_EQ(f.W("teamIndex").image->width, 320);
  EXPECT_EQ(Shown(f), OnlineFixture::SamplePixels(0));
  EXPECT_EQ(screen.schedule->text, Index::kPrompt);
  EXPECT_EQ(std::string(Index::kPrompt), "Select Match to see Team and Player Index\n based on latest performances ");
  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty log.
  EXPECT_TRUE(f.log().empty()) << f.log().front();
}

TEST(DataLinkTeamIndex, AMatchShowsItsScheduleWhenTheIndexIsBackAndItsPictureAfterItsOwnDownload) {
  const DataTeamIndex sample = SampleIndex();
  OnlineFixture f;
  Index& screen = f.AddTeamIndex(f.feeds.indexFeed());
  f.Settle();
  ASSERT_TRUE(f.screens.ui().Choose("teamIndexList", 4));
  EXPECT_EQ(screen.schedule->text, Index::kPrompt) << "nothing changes before the index is fetched again";
  // Stops at the frame where the schedule changes, which lies between the two downloads. Settle
  // would run past it, and the old picture could no longer be seen.
  ASSERT_TRUE(f.FramesUntil([&] { return screen.schedule->text == sample.schedule(4); }));
  EXPECT_EQ(Shown(f), OnlineFixture::SamplePixels(0)) << "the old picture stays until the new one arrives";
  EXPECT_EQ(f.W("teamIndex").loading, 1);
  f.Settle();
  EXPECT_EQ(Shown(f), OnlineFixture::SamplePixels(4));
  EXPECT_EQ(f.W("teamIndex").loading, 0);

  // Back to "Select Match": the prompt at once, the default picture later.
  screen.schedule->text = "";
  // The schedule was emptied above, so the prompt found right after this choice must have been
  // written by the choice itself, without waiting for a download.
  ASSERT_TRUE(f.screens.ui().Choose("teamIndexList", 0));
  EXPECT_EQ(screen.schedule->text, Index::kPrompt);
  EXPECT_EQ(f.W("teamIndexDropDown").text, "Select Match");
  f.Settle();
  EXPECT_EQ(Shown(f), OnlineFixture::SamplePixels(0));
  EXPECT_TRUE(screen.listening());
  // The list is filled anew by each index and not appended to: still 1 + 6 entries after the index
  // came more than once.
  EXPECT_EQ(screen.list->options.size(), 7u);
}

TEST(DataLinkTeamIndex, BeforeTheFirstIndexArrivesAChoiceStartsNothing) {
  OnlineFixture f;
  Index& screen = f.AddTeamIndex(f.feeds.indexFeed());
  f.screens.Frames(1);
  screen.list->options = {"Select Match", "a", "b", "c"};
  ASSERT_TRUE(f.screens.ui().Choose("teamIndexList", 3));
  // The one request is the first index; a choice that fetched something would make it 2.
  EXPECT_EQ(f.http.inFlight(), 1u);
  EXPECT_FALSE(screen.listening());
  f.Settle();
  EXPECT_EQ(Shown(f), OnlineFixture::SamplePixels(3)) << "the first index applies the choice it finds";
}

TEST(DataLinkTeamIndex, WithoutANetworkTheMessageShowsAndTheListAndPictureStay) {
  OnlineFixture f;
  // This address serves a good index until flaky is set and then drops the connection, so the same
  // screen meets both.
  Index& screen = f.AddTeamIndex(f.feeds.url("/flaky-index.json"));
  f.Settle();
  ASSERT_TRUE(f.screens.ui().Choose("teamIndexList", 2));
  f.Settle();
  const auto options = screen.list->options;
  f.feeds.flaky = true;
  ASSERT_TRUE(f.screens.ui().Choose("teamIndexList", 3));
  f.Settle();
  EXPECT_EQ(screen.schedule->text, Index::kNetworkFailure);
  EXPECT_EQ(screen.list->options, options);
  // Match 3 was chosen, but its index never came, so no new picture address was known and the
  // picture of match 2 stays.
  EXPECT_EQ(Shown(f), OnlineFixture::SamplePixels(2));
  EXPECT_EQ(f.log().size(), 1u);
}

// The index arrives but the chosen picture does not: a failed transfer (or
// an address that is not the web) overwrites the schedule just shown with
// the message; a body that is no picture leaves the picture and the text,
// with a log line.
TEST(DataLinkTeamIndex, APictureThatFailsAtTheNetworkOverwritesTheSchedule) {
  // The logged text is only a part of the one log line. Match 1 first shows "S1", then its picture
  // breaks off and the message replaces it. Match 2 gets an HTML page, which is a complete
  // transfer, so "S2" stays.
  struct Case {
    int match;
    const char* schedule;
    const char* logged;
  } cases[] = {
      {1, Index::kNetworkFailure, "transfer closed"},
      {2, "S2", "not a PNG or JPEG picture"},
      {3, Index::kNetworkFailure, "only http and https"},
      {4, Index::kNetworkFailure, "no address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.match);
    OnlineFixture f;
    Index& screen = f.AddTeamIndex(f.feeds.url("/odd-index.json"));
    f.Settle();
    ASSERT_EQ(Shown(f), OnlineFixture::SamplePixels(0));
    // Empties the log so that the count of 1 below covers only what the choice causes.
    f.log().clear();
    ASSERT_TRUE(f.screens.ui().Choose("teamIndexList", c.match));
    f.Settle();
    EXPECT_EQ(screen.schedule->text, c.schedule);
    EXPECT_EQ(Shown(f), OnlineFixture::SamplePixels(0));
    ASSERT_EQ(f.log().size(), 1u);
    EXPECT_NE(f.log()[0].find(c.logged), std::string::npos) << f.log()[0];
  }
}

// The index itself fails at the network: the screen shows the network
// message over the prompt, the list keeps the scene's placeholder, the
// picture stays empty, and one log line names the address and the reason.
TEST(DataLinkTeamIndex, EveryFaultOfTheIndexFeedShowsTheNetworkMessage) {
  struct Case {
    const char* path;
    const char* reason;
  } cases[] = {
      {"refused", "onnect"},
      {"/truncated", "transfer closed"},
      {"/never", "timed out"},
      {"/ten-mb", "larger than the 1 MiB allowed"},
      {"/huge-chunked", "larger than"},
      {"/loop/0", "redirects"},
      {"/to-file", "file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    OnlineFixture f;
    // A leading slash marks a route of the fixture's own server; the bare word selects an address
    // on a closed port instead.
    const std::string url = c.path[0] == '/' ? f.feeds.url(c.path) : test::LoopbackFeeds::RefusingUrl("/index.json");
    Index& screen = f.AddTeamIndex(url);
    f.Settle();
    EXPECT_EQ(screen.schedule->text, Index::kNetworkFailure);
    EXPECT_EQ(screen.list->options, std::vector<std::string>{"Select Match"});
    EXPECT_EQ(screen.list->loading, 0);
    EXPECT_TRUE(Shown(f).empty());
    ASSERT_EQ(f.log().size(), 1u);
    // The line must hold the address first asked for, so for /loop/0 and /to-file naming only the
    // redirect's target would not do.
    EXPECT_NE(f.log()[0].find(url), std::string::npos) << f.log()[0];
    EXPECT_NE(f.log()[0].find(c.reason), std::string::npos) << f.log()[0];
  }
}

// These three transfers complete, so none counts as a network failure and the prompt stays. The
// status alone decides nothing: /error500 is reported for its HTML body.
TEST(DataLinkTeamIndex, AnIndexThatIsNotAJsonObjectChangesNothing) {
  for (const char* path : {"/error500", "/array.json", "/invalid.json"}) {
    SCOPED_TRACE(path);
    OnlineFixture f;
    Index& screen = f.AddTeamIndex(f.feeds.url(path));
    f.Settle();
    EXPECT_EQ(screen.list->options, std::vector<std::string>{"Select Match"});
    EXPECT_EQ(screen.schedule->text, Index::kPrompt);
    EXPECT_FALSE(f.W("teamIndex").image);
    ASSERT_EQ(f.log().size(), 1u);
    EXPECT_NE(f.log()[0].find("not a JSON object"), std::string::npos) << f.log()[0];
  }
}

}  // namespace
}  // namespace fc
