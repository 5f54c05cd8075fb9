// Texts from outside in the log: a picture address with a line break and
// terminal escapes, a feed address with a password. Fetched from a loopback
// server through the real HTTP back-end into the game's log on a stream:
// one line each, no control character, no password.
#include <sstream>
#include <string>
#include <thread>

#include <httplib.h>
#include <gtest/gtest.h>

#include "platform/files/StreamLog.h"
#include "platform/net/CurlHttp.h"
#include "reliability/HostileServer.h"

namespace fc {
namespace {

using namespace std::chrono_literals;

TEST(LogInjection, AnOutsideTextIsOneLineWithoutControlsOrPassword) {
  test::HostileServer server;
  server.routes().Get("/teams.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("[1, 2]", "application/json");
  });
  ASSERT_TRUE(server.Start());
  std::ostringstream out;
  StreamLog log(out);
  CurlHttp http(&log);
  const std::string feed = "http://player:s3cret@127.0.0.1:" + std::to_string(server.port()) + "/teams.json";
  auto picture = http.Get("http://127.0.0.1:" + std::to_string(server.port()) +
                              "/p.png\nFAKE LOG LINE: saves are off\x1b[2J\x1b]0;owned\x07",
                          /*wantImage=*/true);
  auto answer = http.Get(feed);
  const auto start = std::chrono::steady_clock::now();
  while ((!picture->done || !answer->done) && std::chrono::steady_clock::now() - start < 10s) {
    http.Poll();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(picture->done && answer->done);
  // What the team feed writes for an answer that is not an object.
  log.Write("Team feed " + feed + ": the answer is not a JSON object; the list keeps its teams");

  const std::string text = out.str();
  int lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 2) << text;
  EXPECT_EQ(text.find("\nFAKE"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
  EXPECT_EQ(text.find('\x07'), std::string::npos) << text;
  EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
  EXPECT_NE(text.find("http://***@127.0.0.1"), std::string::npos) << text;
}

}  // namespace
}  // namespace fc
