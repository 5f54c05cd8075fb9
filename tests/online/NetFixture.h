#pragma once

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "online/LoopbackFeeds.h"
#include "platform/net/CurlHttp.h"
#include "support/SceneFixture.h"

namespace fc::test {

/// Runs `frame` about every 2 ms (at least once) until nothing is in flight
/// on `http` or `maxSeconds` of real time have passed; returns the number of
/// frames.
template <class Frame>
int SettleFrames(const Http& http, Frame frame, double maxSeconds = 10.0) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  int frames = 0;
  do {
    frame();
    ++frames;
    if (http.inFlight() == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < until);
  EXPECT_EQ(http.inFlight(), 0u) << "downloads still in flight after " << maxSeconds << " s";
  return frames;
}

/// The real HTTP back-end against the loopback feeds, logging into a
/// capturing log:
///
///   NetFixture f;
///   auto r = f.http.Get(f.feeds.url("/error500"));
///   f.Settle();
class NetFixture {
 public:
  explicit NetFixture(HttpLimits limits = LoopbackFeeds::Limits()) : http(&log, limits) {
    EXPECT_TRUE(feeds.started()) << "the loopback feeds did not start";
  }

  /// Polls, as frames do, until nothing is in flight; returns the polls.
  int Settle(double maxSeconds = 10.0) {
    return SettleFrames(
        http, [this] { http.Poll(); }, maxSeconds);
  }

  LoopbackFeeds feeds;
  CapturingLog log;
  CurlHttp http;
};

}  // namespace fc::test
