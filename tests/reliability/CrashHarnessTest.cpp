// A copy of the game plays headless and is killed with SIGKILL at random
// moments: during start-up (the store opening, the table being made),
// during play, and right around the end of an innings (its flush). After
// every kill the store must be sound, hold every innings the copy printed
// (it prints an innings after its flush) and keep its figures consistent.
//
// CI runs FC_CRASH_KILLS=50 (the default); `make soak` runs 1000.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "reliability/LiveGame.h"
#include "reliability/Records.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

using namespace std::chrono_literals;

int EnvCount(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

test::Records ReadFile(const std::string& file, std::string* integrity) {
  test::RawPrefsFile raw(file);
  *integrity = raw.ok() ? raw.IntegrityCheck() : "cannot open: " + raw.error();
  const auto ints = raw.Integers();
  return test::Records::Read([&ints](const std::string& key) {
    auto it = ints.find(key);
    return it == ints.end() ? 0 : it->second;
  });
}

/// The innings the store keeps, and the one it holds in play: every run of
/// the career is in exactly one of them, every game is one kept innings. A
/// resumed innings counted twice, or a resume that lost its runs, breaks it.
struct Book {
  long long innings = 0, runs = 0, resumed = 0, inPlay = 0;
};
Book ReadBook(const std::string& file) {
  test::RawPrefsFile raw(file);
  Book b;
  const auto kept = raw.Select("SELECT count(*), coalesce(sum(score), 0), coalesce(sum(resumed), 0) FROM innings");
  const auto held = raw.Select("SELECT coalesce(json_extract(state, '$.score'), 0) FROM checkpoint");
  if (!kept.empty()) b = {std::stoll(kept[0][0]), std::stoll(kept[0][1]), std::stoll(kept[0][2]), 0};
  if (!held.empty()) b.inPlay = std::stoll(held[0][0]);
  return b;
}

TEST(CrashHarness, AKillAtAnyMomentKeepsEveryFlushedInningsAndASoundStore) {
  const int kills = EnvCount("FC_CRASH_KILLS", 50);
  test::TempFolder saves;
  const std::string file = saves / "prefs.sqlite3";
  std::mt19937 random(20240611);
  long long printedTotal = 0, games = 0, lostUnprinted = 0, resumed = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k + 1));
    test::LiveGame game({"--headless", "--autoplay", "--innings", "100000", "--data-dir", saves.path(), "--seed",
                         std::to_string(k + 1)});
    ASSERT_TRUE(game.started());
    int printed = 0;
    const int mode = static_cast<int>(random() % 3);
    if (mode == 0) {  // while it starts: the store opening or being made
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    } else if (mode == 1) {  // during play, at any moment
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 500);
      while (std::chrono::steady_clock::now() < until)
        if (auto line = game.ReadLine(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
            line && line->rfind("innings=", 0) == 0)
          ++printed;
    } else {  // just after an innings ended and was flushed: the next one is set up
      const int wanted = 1 + static_cast<int>(random() % 2);
      while (printed < wanted) {
        auto line = game.ReadLine(10s);
        ASSERT_TRUE(line.has_value()) << "no innings came; errors: " << game.Errors();
        if (line->rfind("innings=", 0) == 0) ++printed;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    }
    game.Kill();
    // Lines the copy printed before it died still count.
    while (auto line = game.ReadLine(0ms))
      if (line->rfind("innings=", 0) == 0) ++printed;

    EXPECT_EQ(game.Errors().find("not a valid store"), std::string::npos) << game.Errors();
    if (!std::filesystem::exists(file)) {  // killed before the store was made
      ASSERT_EQ(games + printed, 0);
      continue;
    }
    std::string integrity;
    const test::Records r = ReadFile(file, &integrity);
    ASSERT_EQ(integrity, "ok");
    printedTotal += printed;
    // Every printed innings is kept; at most one more (flushed, not yet printed).
    ASSERT_GE(r.games, games + printed) << "an innings printed before the kill was lost";
    ASSERT_LE(r.games, games + printed + 1) << "more innings kept than played";
    lostUnprinted += r.games - (games + printed);
    games = r.games;
    ASSERT_EQ(r.Inconsistency(), "");
    const Book book = ReadBook(file);
    ASSERT_EQ(book.innings, r.games) << "a game counted without its innings, or twice";
    ASSERT_EQ(book.runs + book.inPlay, r.runs) << "career runs that are not those of the innings kept and in play";
    resumed = book.resumed;
  }
  // Kills during play leave innings in play; the next copy goes on with them.
  if (kills >= 20) {
    EXPECT_GT(resumed, 0) << "no innings was resumed";
  }
  std::cout << "crash harness: " << kills << " kills, " << games << " innings kept (" << printedTotal
            << " printed before a kill, " << lostUnprinted << " flushed in the instant before one), " << resumed
            << " resumed after a kill and each counted once; integrity ok every time\n";
  RecordProperty("kills", kills);
  RecordProperty("innings", static_cast<int>(games));
}

// Killed inside the store's own work, at the calls that write, sync,
// truncate or delete one of its files (a preloaded shim counts them): first
// while the store is made on a new folder and an innings saved, then while
// innings are saved into a folder that holds records. Every call of the
// start and of the end (the last innings's flush and the quit) is tried;
// between them each ball's checkpoint makes a few calls, and they are
// tried at an odd stride (some forty kills), which lands at each place of a
// save's calls in turn. After
// each kill the store is sound and consistent, keeps every innings printed,
// and the next copy opens it as its own and saves into it.
TEST(CrashHarness, AKillInsideEveryCallThatChangesTheStoreKeepsItSound) {
  struct Case {
    const char* what;
    int earlierInnings;
    int innings;
  } cases[] = {{"a new folder", 0, 1}, {"a folder with records", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder start;
    if (c.earlierInnings > 0) {
      auto r = test::RunFlipperCricket({"--headless", "--autoplay", "--innings", std::to_string(c.earlierInnings),
                                        "--data-dir", start.path(), "--seed", "3"});
      ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    std::string integrity;
    const int before = c.earlierInnings > 0 ? ReadFile(start / "prefs.sqlite3", &integrity).games : 0;
    ASSERT_EQ(before, c.earlierInnings);
    const std::vector<std::string> args = {"--headless", "--autoplay", "--innings", std::to_string(c.innings),
                                           "--data-dir", "",           "--seed",    "5"};
    long calls = 0;
    {
      test::TempFolder saves, counted;
      for (const auto& entry : std::filesystem::directory_iterator(start.path()))
        std::filesystem::copy(entry.path(), saves.path());
      auto counting = args;
      counting[5] = saves.path();
      setenv("LD_PRELOAD", FC_KILL_SHIM, 1);
      setenv("FC_STORE_CALLS_OUT", (counted / "calls").c_str(), 1);
      ASSERT_EQ(test::RunFlipperCricket(counting).exitCode, 0);
      unsetenv("LD_PRELOAD");
      unsetenv("FC_STORE_CALLS_OUT");
      calls = std::atol(test::TempFolder::ReadFile(counted / "calls").c_str());
      ASSERT_GT(calls, 10) << "too few calls to have reached a save";
    }
    // Forty or so kills between the edges, at an odd stride so they land at
    // each place of a save's calls in turn.
    constexpr long kEdge = 40;
    const long kStride = std::max(37L, (calls - 2 * kEdge) / 40) | 1;
    long tried = 0;
    for (long call = 1; call <= calls; call += call < kEdge || call > calls - kEdge ? 1 : kStride) {
      SCOPED_TRACE("killed at store call " + std::to_string(call) + " of " + std::to_string(calls));
      ++tried;
      test::TempFolder saves;
      for (const auto& entry : std::filesystem::directory_iterator(start.path()))
        std::filesystem::copy(entry.path(), saves.path());
      setenv("LD_PRELOAD", FC_KILL_SHIM, 1);
      setenv("FC_KILL_AT_STORE_CALL", std::to_string(call).c_str(), 1);
      auto killed = args;
      killed[5] = saves.path();
      const auto run = test::RunFlipperCricket(killed);
      unsetenv("LD_PRELOAD");
      unsetenv("FC_KILL_AT_STORE_CALL");
      ASSERT_EQ(run.exitCode, 128 + SIGKILL) << run.err;
      int printed = 0;
      for (const std::string& line : test::Lines(run.out)) printed += line.rfind("innings=", 0) == 0;
      const std::string file = saves / "prefs.sqlite3";
      if (!std::filesystem::exists(file)) {
        ASSERT_EQ(before + printed, 0) << "innings printed, and no store";
        continue;
      }
      const test::Records r = ReadFile(file, &integrity);
      ASSERT_EQ(integrity, "ok");
      ASSERT_GE(r.games, before + printed) << "an innings printed before the kill was lost";
      ASSERT_LE(r.games, before + printed + 1) << "more innings kept than played";
      ASSERT_EQ(r.Inconsistency(), "");
      const auto next = test::RunFlipperCricket(
          {"--headless", "--autoplay", "--innings", "1", "--data-dir", saves.path(), "--seed", "7"});
      ASSERT_EQ(next.exitCode, 0) << next.err;
      EXPECT_EQ(next.err.find("not a valid store"), std::string::npos) << next.err;
      EXPECT_EQ(ReadFile(file, &integrity).games, r.games + 1) << "the next copy did not save into the store";
    }
    std::cout << "crash harness, " << c.what << ": killed at " << tried << " of the " << calls
              << " calls that change the store; sound every time\n";
  }
}

}  // namespace
}  // namespace fc
