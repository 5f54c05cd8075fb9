// The program's HTTP back-end, which loads the network module at the first
// request that needs the network.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/NetFixture.h"
#include "platform/modules/LazyHttp.h"
#include "platform/modules/UnfetchedAddress.h"

namespace fc {
namespace {

using test::NetFixture;

// What the address alone decides. An address of any other form than the
// plain one is left to curl, which parses it as the fetch will.
TEST(UnfetchedAddress, RefusesOnlyWhatThePlainAddressSays) {
  const std::string reserved = "the host is under .invalid, which never resolves";
  const struct {
    const char* url;
    std::string why;
  } cases[] = {
      {"", "no address"},
      {"file:///etc/passwd", "only http and https addresses are fetched"},
      {"ftp://feeds.example.org/teams.json", "only http and https addresses are fetched"},
      {"https:/feeds.example.invalid/teams.json", "only http and https addresses are fetched"},
      {"https://feeds.flipper-cricket.invalid/teams.json", reserved},
      {"HTTPS://Feeds.Example.INVALID./teams.json", reserved},
      {"http://invalid", reserved},
      {"http://a.invalid:8443?x=1", reserved},
      {"http://a.invalid#top", reserved},
      // The host is the part after a user part: curl's to parse.
      {"https://feeds.invalid@feeds.example.org/teams.json", ""},
      {"https://feeds.example.org@feeds.invalid/teams.json", ""},
      {"https://feeds%2einvalid/teams.json", ""},
      {"https://[::1]/teams.json", ""},
      {"https://a.invalid:port/teams.json", ""},
      {"https://notinvalid/teams.json", ""},
      {"https://invalid.example.org/teams.json", ""},
      {"https://feeds.example.org/a.invalid", ""},
      {"https://", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UnfetchedAddress::Why(c.url), c.why) << c.url;
}

TEST(LazyHttp, RefusesAnAddressAsCurlDoesWithoutLoadingTheNetwork) {
  NetFixture curl;
  test::CapturingLog log;
  LazyHttp lazy(&log);
  const std::vector<std::string> refused = {"", "file:///etc/passwd", "https://feeds.example.INVALID./teams.json"};
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const std::string& url : refused) {
    requests.push_back(lazy.Get(url));
    curl.http.Get(url);
  }
  EXPECT_FALSE(lazy.loaded());
  // Never completed inside Get: at the next Poll, as curl's.
  for (const auto& r : requests) EXPECT_FALSE(r->done);
  EXPECT_EQ(lazy.inFlight(), refused.size());
  lazy.Poll();
  curl.http.Poll();
  for (const auto& r : requests) {
    EXPECT_TRUE(r->done);
    EXPECT_TRUE(r->networkError);
  }
  EXPECT_EQ(lazy.inFlight(), 0u);
  EXPECT_EQ(log.lines, curl.log.lines);
  EXPECT_FALSE(lazy.loaded());
}

// This program links the network's code itself (its other tests use it as
// it is), so loading the module puts a second copy in the process; the
// address sanitizer rightly calls that a violation of the one-definition
// rule. The game has only the module's copy: under the sanitizer its own
// runs (GameModules, the online journey) load and fetch through the module.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FC_TWO_COPIES_ARE_REFUSED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FC_TWO_COPIES_ARE_REFUSED 1
#endif

TEST(LazyHttp, LoadsTheNetworkModuleAtTheFirstDownloadAndFetches) {
#ifdef FC_TWO_COPIES_ARE_REFUSED
  GTEST_SKIP() << "a second copy of the network's code in this test program; the game's runs load it under the "
                  "sanitizer";
#endif
  NetFixture f;
  LazyHttp lazy(&f.log, f.http.limits());
  auto teams = lazy.Get(f.feeds.teamFeed());
  ASSERT_TRUE(lazy.loaded()) << (f.log.lines.empty() ? "" : f.log.lines.front());
  auto picture = lazy.Get(f.feeds.url("/pictures/index3.png"), /*wantImage=*/true);
  test::SettleFrames(lazy, [&] { lazy.Poll(); });
  ASSERT_TRUE(teams->done);
  EXPECT_FALSE(teams->networkError) << teams->error;
  EXPECT_EQ(teams->status, 200);
  ASSERT_TRUE(picture->image) << picture->error;
  EXPECT_EQ(picture->image->width, 320);
  EXPECT_TRUE(f.log.lines.empty());
}

}  // namespace
}  // namespace fc
