// The session bus SDL's start would launch: left alone when one is named or
// found, named away only while the start runs, the environment put back.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/window/NoBusLaunch.h"

namespace fc {
namespace {

constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";

std::optional<std::string> Address() {
  const char* v = std::getenv(kAddress);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

/// Each case starts from the address it asks for and leaves the test's own as it was.
class NoBusLaunchTest : public testing::Test {
 protected:
  void SetUp() override { saved_ = Address(); }
  void TearDown() override {
    if (saved_)
      setenv(kAddress, saved_->c_str(), 1);
    else
      unsetenv(kAddress);
  }
  static void Start(const std::optional<std::string>& address) {
    if (address)
      setenv(kAddress, address->c_str(), 1);
    else
      unsetenv(kAddress);
  }
  /// A listening socket where a session bus would be; its path.
  std::string RuntimeBus() {
    const std::string path = folder_ / "bus";
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::strncpy(at.sun_path, path.c_str(), sizeof(at.sun_path) - 1);
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&at), sizeof(at)), 0);
    return path;
  }
  ~NoBusLaunchTest() override {
    if (socket_ >= 0) close(socket_);
  }

  test::TempFolder folder_;
  std::optional<std::string> saved_;
  int socket_ = -1;
};

TEST_F(NoBusLaunchTest, ABusNamedOrFoundIsLeftAlone) {
  struct Case {
    const char* what;
    std::optional<std::string> address;
    bool socketThere;
  };
  const Case cases[] = {
      {"named", std::string("unix:path=/run/user/1000/bus"), false},
      {"named empty", std::string(), false},
      {"named and a socket too", std::string("unix:abstract=/tmp/dbus-x"), true},
      {"not named, the runtime folder's socket there", std::nullopt, true},
  };
  const std::string socket = RuntimeBus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.address);
    {
      NoBusLaunch guard(c.socketThere ? socket : folder_ / "no-bus-here");
      EXPECT_FALSE(guard.armed());
      EXPECT_EQ(Address(), c.address);
    }
    EXPECT_EQ(Address(), c.address);
  }
  // Without a folder given, the one the session's runtime folder names.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::optional<std::string> savedRuntime = runtime ? std::optional<std::string>(runtime) : std::nullopt;
  setenv("XDG_RUNTIME_DIR", folder_.path().c_str(), 1);
  Start(std::nullopt);
  EXPECT_FALSE(NoBusLaunch().armed());
  if (savedRuntime)
    setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(NoBusLaunchTest, NoBusAnywhereIsNamedAwayUntilDisarmed) {
  Start(std::nullopt);
  {
    NoBusLaunch guard(folder_ / "no-bus-here");
    EXPECT_TRUE(guard.armed());
    EXPECT_EQ(Address(), std::string(NoBusLaunch::kNoBus));
    guard.Disarm();
    EXPECT_FALSE(guard.armed());
    EXPECT_EQ(Address(), std::nullopt);
    // A second disarm, or the end of the scope, changes nothing more.
    setenv(kAddress, "unix:path=/set/after", 1);
    guard.Disarm();
  }
  EXPECT_EQ(Address(), std::string("unix:path=/set/after"));
  // Left armed, the end of the scope puts the environment back.
  Start(std::nullopt);
  { NoBusLaunch guard(folder_ / "no-bus-here"); }
  EXPECT_EQ(Address(), std::nullopt);
}

}  // namespace
}  // namespace fc
