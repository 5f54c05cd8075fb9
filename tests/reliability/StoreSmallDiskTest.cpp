// A store on a real small disk (a 512 KiB tmpfs): the write-ahead log must
// not eat the room the saves need, a log left long by an earlier run is cut
// when the store opens, and a full disk is told on screen and mended as soon
// as there is room.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/SqlitePrefsStore.h"
#include "reliability/SmallDisk.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDisk = 512 * 1024;
constexpr int kInnings = 400;
constexpr std::uintmax_t kLogLimit = 64 * 1024;

/// The keys an innings's save changes: the career figures, the card, a
/// table row, and a team name.
void PlayInnings(SqlitePrefsStore& store, int n) {
  store.SetInt("AchGames", n);
  store.SetInt("AchWins", n / 2);
  store.SetInt("AchRuns", n * 150);
  for (int row = 1; row <= 11; ++row) store.SetInt("Batrun" + std::to_string(row), (n * row) % 97);
  for (int row = 1; row <= 7; ++row) store.SetInt("TTeamHS" + std::to_string(row), 300 - row - n % 7);
  store.SetString("TeamName", "Harbour Herons " + std::to_string(n));
}

std::uintmax_t LogSize(const std::string& folder) {
  std::error_code ec;
  const auto size = fs::file_size(folder + "/" + SqlitePrefsStore::kFileName + "-wal", ec);
  return ec ? 0 : size;
}

/// Plays `kInnings` innings into the store of `folder`; "" when every one
/// was saved and the log stayed short.
std::string PlayAll(SqlitePrefsStore& store, const std::string& folder) {
  for (int n = 1; n <= kInnings; ++n) {
    PlayInnings(store, n);
    if (!store.Flush()) return "innings " + std::to_string(n) + " of " + std::to_string(kInnings) + " was not saved";
    if (LogSize(folder) > kLogLimit)
      return "after innings " + std::to_string(n) + " the log holds " + std::to_string(LogSize(folder)) + " bytes";
  }
  return "";
}

void SkipOrCheck(const std::string& answer) {
  if (answer.rfind("skip: ", 0) == 0) GTEST_SKIP() << answer.substr(6);
  EXPECT_EQ(answer, "");
}

TEST(StoreSmallDisk, FourHundredInningsFitOnHalfAMegabyte) {
  SkipOrCheck(test::OnSmallDisk(kDisk, [](const std::string& disk) -> std::string {
    test::CapturingLog log;
    const std::string folder = disk + "/saves";
    SqlitePrefsStore store(folder, &log);
    if (const std::string why = PlayAll(store, folder); !why.empty()) return why;
    if (!log.lines.empty()) return "log: " + log.lines.front();
    return "";
  }));
}

TEST(StoreSmallDisk, ALongLogLeftOnAFullDiskIsCutAtTheNextStart) {
  SkipOrCheck(test::OnSmallDisk(kDisk, [](const std::string& disk) -> std::string {
    test::CapturingLog log;
    const std::string folder = disk + "/saves";
    { SqlitePrefsStore first(folder, &log); }
    // An earlier run whose log was never folded back: 300 KB of saves.
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/" + SqlitePrefsStore::kFileName).c_str(), &db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
    int saves = 0;  // as many as make the log that long, whatever the store's page size
    for (; saves < 5000 && LogSize(folder) < 300 * 1024; ++saves)
      sqlite3_exec(db,
                   ("INSERT OR REPLACE INTO prefs VALUES ('AchGames', 'int', " + std::to_string(saves) + ")").c_str(),
                   nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (LogSize(folder) < 200 * 1024) return "the earlier run's log is only " + std::to_string(LogSize(folder));
    if (!test::FillDisk(disk, "filler", 0)) return "the disk cannot be filled";

    SqlitePrefsStore store(folder, &log);
    if (LogSize(folder) > kLogLimit) return "the store opened with a log of " + std::to_string(LogSize(folder));
    if (store.GetInt("AchGames") != saves - 1) return "the earlier run's last save was lost";
    if (!store.savesOff().empty()) return "saves off at start: " + store.savesOff();
    if (const std::string why = PlayAll(store, folder); !why.empty()) return why;

    // Now the disk fills for good: the player is told, and the saves come
    // back with the room.
    if (!test::FillDisk(disk, "filler", 0)) return "the disk cannot be filled again";
    store.SetString("TeamName", std::string(64 * 1024, 'n'));
    if (store.Flush()) return "a save that cannot fit was reported saved";
    if (store.savesOff().find("disk is full") == std::string::npos) return "on screen: \"" + store.savesOff() + "\"";
    std::remove((disk + "/filler").c_str());
    if (!store.Flush()) return "the save did not come back with the room";
    if (!store.savesOff().empty()) return "still on screen: " + store.savesOff();
    return "";
  }));
}

int PageSize(const std::string& folder) {
  sqlite3* db = nullptr;
  sqlite3_open_v2((folder + "/" + SqlitePrefsStore::kFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr);
  const int size = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return size;
}

// New stores are made with small pages, so the log holds many saves before
// it is folded back; a store made with the larger pages of earlier versions
// keeps them, its saves, and a log as short.
TEST(StoreSmallDisk, AStoreWithTheLargerPagesOfEarlierVersionsKeepsItsLogShortToo) {
  SkipOrCheck(test::OnSmallDisk(kDisk, [](const std::string& disk) -> std::string {
    test::CapturingLog log;
    const std::string fresh = disk + "/fresh";
    { SqlitePrefsStore store(fresh, &log); }
    if (PageSize(fresh) != 1024) return "a new store has pages of " + std::to_string(PageSize(fresh));

    const std::string folder = disk + "/saves";
    std::filesystem::create_directories(folder);
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/" + SqlitePrefsStore::kFileName).c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA page_size = 4096; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
                 "CHECK (type IN ('int','text')), value NOT NULL) WITHOUT ROWID; PRAGMA journal_mode = WAL;"
                 "INSERT INTO prefs VALUES ('AchGames', 'int', 41)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (PageSize(folder) != 4096) return "the earlier store has pages of " + std::to_string(PageSize(folder));
    {
      SqlitePrefsStore store(folder, &log);
      if (store.GetInt("AchGames") != 41) return "the earlier store's save was not read";
      if (const std::string why = PlayAll(store, folder); !why.empty()) return why;
    }
    if (PageSize(folder) != 4096) return "the earlier store's pages became " + std::to_string(PageSize(folder));
    SqlitePrefsStore again(folder, &log);
    if (again.GetInt("AchGames") != kInnings) return "the last save was lost";
    if (!log.lines.empty()) return "log: " + log.lines.front();
    return "";
  }));
}

}  // namespace
}  // namespace fc
