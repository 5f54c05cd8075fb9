#pragma once

#include <atomic>
#include <string>

#include "FeedServer.h"
#include "platform/net/HttpLimits.h"

namespace fc::test {

/// The sample feeds' server on a free loopback port, with the faults a feed
/// can show added as routes of their own:
///
///   /error500         500 with an HTML page          /invalid.json  a cut JSON text
///   /array.json       a JSON array, not an object    /odd.json      numbers, nulls, missing members
///   /truncated        closes before its announced length
///   /never            accepts and never answers (until the server stops)
///   /huge             2 MiB announced; /huge-chunked 3 MiB with no length
///   /ten-mb           10 MB announced
///   /drip             teams.json in 10 pieces over about 0.4 s
///   /drip-slow        teams.json in 10 pieces over about 5 s
///   /to-file          redirects to file:///etc/passwd
///   /loop/N           redirects to /loop/N+1, for ever
///   /moved            redirects to /teams.json
///   /not-a-picture    an HTML page where a picture is asked for
///   /too-wide.png     a PNG whose header says 5000 x 5000
///   /big-picture      9 MiB
///   /flaky.json       teams.json, or a broken transfer while `flaky` is set
///   /flaky-index.json index.json, the same way
///   /odd-index.json   an index whose pictures 1 to 4 fail each in its own way
///
/// The whole transfer of a test times out after `Limits().totalTimeoutMs`.
class LoopbackFeeds {
 public:
  LoopbackFeeds();
  ~LoopbackFeeds() { server_.Stop(); }

  std::string url(const std::string& path) const { return server_.base() + path; }
  std::string teamFeed() const { return server_.teamFeed(); }
  std::string indexFeed() const { return server_.indexFeed(); }
  /// An address on a loopback port that nobody listens on: the connection
  /// is refused.
  static std::string RefusingUrl(const std::string& path);
  bool started() const { return started_; }

  /// The game's limits with time-outs short enough for a test.
  static HttpLimits Limits() {
    HttpLimits l;
    l.connectTimeoutMs = 2000;
    l.totalTimeoutMs = 1500;
    return l;
  }

  std::atomic<bool> flaky{false};

 private:
  FeedServer server_;
  bool started_ = false;
};

}  // namespace fc::test
