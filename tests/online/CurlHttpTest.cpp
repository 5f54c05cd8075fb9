#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/Data.h"
#include "online/NetFixture.h"

namespace fc {
namespace {

using test::NetFixture;

TEST(CurlHttp, FetchesTheSampleDocumentsAndAPictureAlsoAfterARedirect) {
  NetFixture f;
  auto teams = f.http.Get(f.feeds.teamFeed());
  auto moved = f.http.Get(f.feeds.url("/moved"));
  auto picture = f.http.Get(f.feeds.url("/pictures/index3.png"), /*wantImage=*/true);
  f.Settle();
  for (auto* r : {&teams, &moved}) {
    ASSERT_TRUE((*r)->done);
    EXPECT_FALSE((*r)->networkError) << (*r)->error;
    EXPECT_EQ((*r)->status, 200);
    Data data;
    ASSERT_TRUE(data.Map((*r)->body));
    EXPECT_EQ(data.team(3), "Tollbridge Otters");
  }
  ASSERT_TRUE(picture->done);
  ASSERT_TRUE(picture->image) << picture->error;
  EXPECT_EQ(picture->image->width, 320);
  EXPECT_EQ(picture->image->height, 200);
  EXPECT_EQ(picture->image->rgba.size(), 320u * 200u * 4u);
  EXPECT_TRUE(f.log.lines.empty());
}

TEST(CurlHttp, RefusedAddressesFailAtTheNextPollNeverInsideGet) {
  NetFixture f;
  auto refused = f.http.Get("file:///etc/passwd");
  auto empty = f.http.Get("");
  auto reserved = f.http.Get("https://feeds.example.INVALID./teams.json");
  EXPECT_FALSE(refused->done);
  EXPECT_FALSE(empty->done);
  EXPECT_FALSE(reserved->done);
  EXPECT_EQ(f.http.inFlight(), 3u);
  f.http.Poll();
  for (auto* r : {&refused, &empty, &reserved}) {
    EXPECT_TRUE((*r)->done);
    EXPECT_TRUE((*r)->networkError);
    EXPECT_TRUE((*r)->body.empty());
  }
  EXPECT_EQ(f.http.inFlight(), 0u);
  EXPECT_EQ(
      f.log.lines,
      (std::vector<std::string>{
          "HTTP GET file:///etc/passwd: only http and https addresses are fetched", "HTTP GET : no address",
          "HTTP GET https://feeds.example.INVALID./teams.json: the host is under .invalid, which never resolves"}));
}

// What a feed can do wrong, and what the request reports. Every failure
// writes exactly one log line naming the address and the reason.
TEST(CurlHttp, EachFaultOfAServerEndsInOneClearResult) {
  struct Case {
    const char* path;
    bool image;
    bool networkError;
    const char* reason;  ///< part of the log line; "" when nothing is logged
    long status;
  } cases[] = {
      {"/error500", false, false, "", 500},  // the status is reported, not judged
      {"/invalid.json", false, false, "", 200},
      {"/truncated", false, true, "transfer closed", 200},
      {"/never", false, true, "timed out", 0},
      {"/huge", false, true, "larger than the 1 MiB allowed", 200},
      {"/huge-chunked", false, true, "larger than the 1 MiB allowed", 200},
      {"/ten-mb", false, true, "larger than the 1 MiB allowed", 200},
      {"/drip", false, false, "", 200},
      {"/drip-slow", false, true, "timed out", 200},
      {"/to-file", false, true, "file", 302},
      {"/loop/0", false, true, "Maximum (5) redirects", 302},
      {"/not-a-picture", true, false, "not a PNG or JPEG picture", 200},
      {"/too-wide.png", true, false, "5000x5000, larger than 4096x4096", 200},
      {"/big-picture", true, true, "larger than the 8 MiB allowed", 200},
      {"/pictures/none.png", true, false, "empty, not a picture", 404},
  };
  NetFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    f.log.lines.clear();
    auto r = f.http.Get(f.feeds.url(c.path), c.image);
    f.Settle();
    ASSERT_TRUE(r->done);
    EXPECT_EQ(r->networkError, c.networkError) << r->error;
    EXPECT_EQ(r->status, c.status);
    EXPECT_FALSE(r->image);
    if (c.reason[0] == '\0') {
      EXPECT_TRUE(f.log.lines.empty()) << f.log.lines.front();
      continue;
    }
    ASSERT_EQ(f.log.lines.size(), 1u);
    const std::string& line = f.log.lines.front();
    EXPECT_EQ(line.rfind("HTTP GET " + f.feeds.url(c.path) + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
}

TEST(CurlHttp, AServerThatNeverAnswersDoesNotHoldUpTheFrames) {
  NetFixture f;
  auto r = f.http.Get(f.feeds.url("/never"));
  const int frames = f.Settle();
  EXPECT_TRUE(r->networkError);
  // About 1.5 s of time-out at one poll every 2 ms: hundreds of frames ran
  // while the request waited, none of them blocked for its duration.
  EXPECT_GT(frames, 50);
}

TEST(CurlHttp, ARedirectToAFileReadsNothingLocal) {
  NetFixture f;
  auto r = f.http.Get(f.feeds.url("/to-file"));
  f.Settle();
  EXPECT_TRUE(r->networkError);
  EXPECT_EQ(r->body.find("root:"), std::string::npos);
}

TEST(CurlHttp, CredentialsInAnAddressStayOutOfTheLog) {
  NetFixture f;
  f.http.Get("ftp://player:s3cret@127.0.0.1/teams.json");
  f.http.Get("http://player:s3cret@" + f.feeds.url("/truncated").substr(7));
  f.Settle();
  ASSERT_EQ(f.log.lines.size(), 2u);
  for (const std::string& line : f.log.lines) {
    EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    EXPECT_NE(line.find("***@127.0.0.1"), std::string::npos) << line;
  }
}

TEST(CurlHttp, WithoutPixelsAPictureKeepsItsSize) {
  HttpLimits limits = test::LoopbackFeeds::Limits();
  limits.keepPixels = false;
  NetFixture f(limits);
  auto r = f.http.Get(f.feeds.url("/pictures/index0.png"), true);
  f.Settle();
  ASSERT_TRUE(r->image);
  EXPECT_EQ(r->image->width, 320);
  EXPECT_EQ(r->image->height, 200);
  EXPECT_TRUE(r->image->rgba.empty());
}

}  // namespace
}  // namespace fc
