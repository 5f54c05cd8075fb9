// Many autoplayed innings in one process, with the record invariants checked
// after every innings, and memory that must stay flat from innings to
// innings. CI runs FC_SOAK_INNINGS=40 (the default); `make soak` runs 500.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/Ui.h"
#include "platform/TempFolder.h"
#include "reliability/Records.h"

namespace fc {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// The leading number of a label such as "Total: 126  for  ".
long long FirstNumber(const std::string& text) {
  const auto at = text.find_first_of("0123456789");
  return at == std::string::npos ? -1 : std::stoll(text.substr(at));
}

TEST(Soak, ManyInningsInOneProcessKeepTheRecordsTrueAndTheMemoryFlat) {
  const char* env = std::getenv("FC_SOAK_INNINGS");
  const int innings = env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : 40;
  test::TempFolder saves;
  Options options;
  options.headless = true;
  options.dataDir = saves.path();
  options.seed = 11;
  options.logFile = saves / "log.txt";
  Game game(options);
  std::string error;
  ASSERT_TRUE(game.Init(&error)) << error;
  UiModel& ui = game.scene().ui();
  PrefsStore& prefs = game.prefs();
  game.SetAutoplay(true);
  game.RunFrame(false);
  ASSERT_TRUE(ui.Choose("teamSelectList", 1));
  ASSERT_TRUE(ui.Choose("formatSelectList", 1));

  long baselineKb = 0, peakGrowthKb = 0;
  const int settle = std::min(10, innings / 2);
  long long wins = 0;
  for (int i = 1; i <= innings; ++i) {
    SCOPED_TRACE("innings " + std::to_string(i));
    ASSERT_TRUE(ui.Click("playT20Button"));
    for (int f = 0; f < 60 * 3600 && !ui.IsVisible("gameOverPanel"); ++f) game.RunFrame(false);
    ASSERT_TRUE(ui.IsVisible("gameOverPanel")) << "no result after an hour of play";

    const test::Records r = test::Records::Read([&prefs](const std::string& key) { return prefs.GetInt(key); });
    ASSERT_EQ(r.games, i) << "games are not the innings played";
    ASSERT_EQ(r.Inconsistency(), "");
    ASSERT_GE(r.wins, wins);
    ASSERT_LE(r.wins, wins + 1);
    wins = r.wins;
    const long long score = FirstNumber(ui.Get("scoreText").text);
    ASSERT_GE(score, 0) << ui.Get("scoreText").text;
    ASSERT_LE(r.CardTotal(), score) << "the card holds more runs than the innings";
    EXPECT_EQ(prefs.savesOff(), "");

    ASSERT_TRUE(ui.Click("newGameButton"));
    game.RunFrame(false);
    if (i == settle) baselineKb = ResidentKb();
    if (i > settle) peakGrowthKb = std::max(peakGrowthKb, ResidentKb() - baselineKb);
  }
  game.Shutdown();
  std::cout << "soak: " << innings << " innings, " << wins << " won, memory grew " << peakGrowthKb
            << " kB after innings " << settle << (kSanitized ? " (not judged under AddressSanitizer)" : "") << "\n";
  // A leak of even a few hundred bytes an innings shows over 500 innings;
  // the allowance covers the allocator's own growth.
  if (!kSanitized) {
    EXPECT_LT(peakGrowthKb, 4096) << "memory grows from innings to innings";
  }
}

}  // namespace
}  // namespace fc
