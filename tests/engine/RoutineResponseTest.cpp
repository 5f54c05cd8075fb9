#include <memory>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

class Waiter : public Behaviour {};

/// Waits for `request` as the feeds do and reports what it found then.
Routine AwaitResponse(std::shared_ptr<HttpRequest> request, long* owners, bool* resumed) {
  auto mine = request;
  co_await Response{mine};
  *owners = mine.use_count();
  *resumed = true;
}

// Each owner of the request is counted once across the wait: the routine's
// argument, its copy and the test's. (A wait that released the request on
// the way, as a temporary destroyed twice does, would leave it freed while
// the routine still reads it.)
TEST(RoutineResponse, TheRequestOutlivesTheWaitWithEveryOwnerCountedOnce) {
  test::SceneFixture f;
  auto& w = f.scene().CreateObject("waiter").Attach<Waiter>();
  f.Frames(1);
  auto request = std::make_shared<HttpRequest>();
  long owners = 0;
  bool resumed = false;
  w.StartRoutine(AwaitResponse(request, &owners, &resumed));
  f.Frames(2);
  EXPECT_FALSE(resumed) << "no response yet";
  request->done = true;
  f.Frames(1);
  EXPECT_TRUE(resumed);
  EXPECT_EQ(owners, 3);
  EXPECT_EQ(request.use_count(), 1) << "the finished routine let go of it";
}

}  // namespace
}  // namespace fc
