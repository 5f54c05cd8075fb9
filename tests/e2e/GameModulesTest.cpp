// The window and the network are modules the program loads when it first
// needs them: a run without a window binds neither their libraries nor
// curl's, a download loads the network's, and a program whose modules are
// missing says so and still plays without them.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

/// A feed address on this machine where nothing listens: the download
/// reaches the network back-end at once and is refused.
constexpr const char* kRefusedFeed = "http://127.0.0.1:9/teams.json";

/// A script that waits for the start's downloads and quits.
constexpr const char* kSettle = "until-settled 20\nquit\n";

/// The shared objects a run loaded, from the dynamic loader's own account.
std::string Loaded(const std::string& binary, const std::vector<std::string>& args) {
  const test::ProgramResult r = test::RunProgram(binary, args, kSettle, {"LD_DEBUG=files"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.err;
}

TEST(GameModules, AHeadlessRunBindsNoWindowNorNetworkLibraryUntilItDownloads) {
  test::TempFolder dir;
  const std::string binary = test::FlipperCricketBinary();
  const std::vector<std::string> headless = {"--headless", "--memory-store", "--script", "-", "--log", dir / "log"};
  // The default feeds are under .invalid: refused from the address alone.
  const std::string start = Loaded(binary, headless);
  for (const char* library : {"flipper-cricket-window.so", "libSDL2", "libGL", "flipper-cricket-net.so", "libcurl"})
    EXPECT_EQ(start.find(library), std::string::npos) << library << " was loaded:\n" << start;
  EXPECT_NE(test::TempFolder::ReadFile(dir / "log").find("the host is under .invalid, which never resolves"),
            std::string::npos);

  std::vector<std::string> download = headless;
  download.insert(download.end(), {"--team-feed", kRefusedFeed});
  const std::string fetched = Loaded(binary, download);
  EXPECT_NE(fetched.find("flipper-cricket-net.so"), std::string::npos) << fetched;
  EXPECT_NE(fetched.find("libcurl"), std::string::npos) << fetched;
  EXPECT_EQ(fetched.find("libSDL2"), std::string::npos) << fetched;
  // curl's own refusal, not a missing module.
  const std::string log = test::TempFolder::ReadFile(dir / "log");
  EXPECT_NE(log.find(std::string("HTTP GET ") + kRefusedFeed + ": "), std::string::npos) << log;
  EXPECT_EQ(log.find("module"), std::string::npos) << log;
}

TEST(GameModules, AProgramWithoutItsModulesSaysSoAndStillPlaysWithoutAWindow) {
  test::TempFolder dir;
  const std::string copy = dir / "flipper-cricket";
  fs::copy_file(test::FlipperCricketBinary(), copy);
  fs::create_directory_symlink(fs::path(FC_SOURCE_DIR) / "data", dir / "flipper-cricket-data");
  const std::vector<std::string> env = {"DISPLAY=:0", "XDG_STATE_HOME=" + (dir / "state")};

  const test::ProgramResult window = test::RunProgram(copy, {"--memory-store"}, "", env);
  EXPECT_EQ(window.exitCode, 2);
  EXPECT_NE(window.err.find("cannot open the window: the game's module flipper-cricket-window.so is missing"),
            std::string::npos)
      << window.err;
  EXPECT_NE(window.err.find("--headless"), std::string::npos) << window.err;

  const test::ProgramResult played = test::RunProgram(
      copy, {"--headless", "--memory-store", "--autoplay", "--innings", "1", "--seed", "3"}, "", env);
  EXPECT_EQ(played.exitCode, 0) << played.err;
  EXPECT_NE(played.out.find("innings=1 "), std::string::npos) << played.out;

  // A download fails as a network failure would, and the log says why.
  const test::ProgramResult fetch = test::RunProgram(
      copy, {"--headless", "--memory-store", "--team-feed", kRefusedFeed, "--script", "-", "--log", dir / "log"},
      kSettle, env);
  EXPECT_EQ(fetch.exitCode, 0) << fetch.err;
  const std::string log = test::TempFolder::ReadFile(dir / "log");
  EXPECT_NE(log.find("HTTP: no downloads this run: the game's module flipper-cricket-net.so is missing"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(std::string("HTTP GET ") + kRefusedFeed + ": the game's module"), std::string::npos) << log;
}

}  // namespace
}  // namespace fc
