// Pictures whose few bytes cost gigabytes or minutes to decode, fetched as
// the team index fetches its pictures: each is refused before decoding
// with one log line saying why, the memory stays flat, and the program can
// quit at once.
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <iterator>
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

std::string Seed(const std::string& name) {
  std::ifstream in(std::string(FC_SOURCE_DIR) + "/fuzz/corpus/fuzz_feeds/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

TEST(PictureBomb, RefusedWithTheReasonAndNoMemory) {
  struct Bomb {
    const char* seed;
    const char* reason;
  };
  const Bomb bombs[] = {{"png-unpacks-past-its-size.png", "unpacks to more than its 1x1 size needs"},
                        {"jpeg-many-scans.jpg", "more than 100 scans"},
                        {"jpeg-huffman-overfull.jpg", "Huffman table lists more than 256 codes"},
                        {"jpeg-huffman-counts-past-segment.jpg", "Huffman table lists more than 256 codes"},
                        {"jpeg-huffman-overfull-before-frame.jpg", "Huffman table lists more than 256 codes"},
                        {"jpeg-scan-without-its-tables.jpg", "uses a Huffman table it never defines"},
                        {"jpeg-fill-bytes-before-its-start.jpg", "Huffman table lists more than 256 codes"}};
  test::HostileServer server;
  for (const Bomb& b : bombs) {
    const std::string body = Seed(b.seed);
    ASSERT_FALSE(body.empty()) << b.seed;
    server.routes().Get(std::string("/") + b.seed, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "image/png");
    });
  }
  ASSERT_TRUE(server.Start());
  const long before = PeakKiB();
  for (const Bomb& b : bombs) {
    SCOPED_TRACE(b.seed);
    test::CapturingLog log;
    CurlHttp http(&log);
    const auto start = std::chrono::steady_clock::now();
    auto request = http.Get(server.url("127.0.0.1", std::string("/") + b.seed), /*wantImage=*/true);
    while (!request->done && std::chrono::steady_clock::now() - start < 20s) {
      http.Poll();
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(request->done);
    EXPECT_EQ(request->image, nullptr);
    EXPECT_FALSE(request->networkError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(b.reason), std::string::npos) << log.lines[0];
  }
  // The PNG unpacks to 64 MiB; refused, it never holds more than a little.
  EXPECT_LT(PeakKiB() - before, 32 * 1024) << "the peak memory grew by " << PeakKiB() - before << " KiB";
}

}  // namespace
}  // namespace fc
