// A feed on another host that redirects into this machine (a loopback
// address here) must not have its answer fetched, shown or saved: the
// redirect is refused with one log line. A feed address that names the
// loopback itself (the sample server) still works, redirects and all.
#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>
#include <gtest/gtest.h>

#include "platform/net/CurlHttp.h"
#include "reliability/HostileServer.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<HttpRequest> Fetch(CurlHttp& http, const std::string& url) {
  auto request = http.Get(url);
  const auto start = std::chrono::steady_clock::now();
  while (!request->done && std::chrono::steady_clock::now() - start < 10s) {
    http.Poll();
    std::this_thread::sleep_for(5ms);
  }
  return request;
}

TEST(RedirectInside, AFeedElsewhereCannotLeadIntoTheMachine) {
  const std::string outside = test::HostileServer::OutsideAddress();
  if (outside.empty()) GTEST_SKIP() << "this machine has no address but the loopback to play another host";
  test::HostileServer server;
  int port = 0;
  server.routes().Get("/secret", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"Team1\": \"the machine's secret\"}", "application/json");
  });
  server.routes().Get("/feed", [&port](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("http://127.0.0.1:" + std::to_string(port) + "/secret");
  });
  ASSERT_TRUE(server.Start());
  port = server.port();

  test::CapturingLog log;
  CurlHttp http(&log);
  auto refused = Fetch(http, server.url(outside, "/feed"));
  ASSERT_TRUE(refused->done);
  EXPECT_TRUE(refused->networkError);
  EXPECT_EQ(refused->body, "");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("redirect from " + outside + " into this machine"), std::string::npos) << log.lines[0];

  // Named by the player (a feed option), the loopback is theirs to use.
  auto own = Fetch(http, server.url("127.0.0.1", "/feed"));
  EXPECT_FALSE(own->networkError) << own->error;
  EXPECT_NE(own->body.find("secret"), std::string::npos);
  EXPECT_EQ(log.lines.size(), 1u) << log.lines.back();
}

}  // namespace
}  // namespace fc
