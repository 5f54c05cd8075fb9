// The preferences store: a read, a write, and a flush of 20 changed keys
// (about what an innings end writes), beside a bare SQLite transaction that
// writes the same 20 rows with prepared statements on an identically set-up
// file. The flush ÷ bare ratio shows what the store adds on top of SQLite.
#include <unistd.h>

#include <iostream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/files/SqlitePrefsStore.h"
#include "platform/files/StreamLog.h"
// The temporary folder the store tests use (header only).
#include "../tests/platform/TempFolder.h"

namespace {

/// The keys of a finished innings, more or less: career figures, a rank of
/// the high-score table and the batting card.
std::vector<std::string> TwentyKeys() {
  std::vector<std::string> keys = {"AchRuns", "AchGames", "AchWins",   "AchWinPct", "HighBatScore",
                                   "THs_1",   "TWkHs_1",  "TTeamHs_1", "TResHs_1",  "TMarHs_1"};
  for (int n = 1; keys.size() < 20; ++n) keys.push_back("BatNoScore" + std::to_string(n));
  return keys;
}

/// The other keys of a player's store after some games (team slots).
std::vector<std::string> FillerKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 300; ++i) keys.push_back("Bat" + std::to_string(i % 11 + 1) + "Team" + std::to_string(i));
  return keys;
}

/// A store with the keys of a player's store after some games.
struct FilledStore {
  fc::test::TempFolder folder;
  fc::StreamLog log;
  fc::SqlitePrefsStore store{folder.path(), &log};
  FilledStore() {
    for (const auto& key : FillerKeys()) store.SetString(key, "name");
    for (const auto& key : TwentyKeys()) store.SetInt(key, 1);
    store.Flush();
  }
};

void BM_StoreRead(benchmark::State& state) {
  FilledStore filled;
  const std::string key = "HighBatScore";
  for (auto _ : state) benchmark::DoNotOptimize(filled.store.GetInt(key));
}
BENCHMARK(BM_StoreRead);

void BM_StoreWrite(benchmark::State& state) {
  FilledStore filled;
  const std::string key = "AchRuns";
  std::int32_t runs = 0;
  for (auto _ : state) filled.store.SetInt(key, ++runs);
}
BENCHMARK(BM_StoreWrite);

// The same read and write on a bare std::unordered_map of the same keys:
// what a store read or write costs beyond finding the key.
void BM_MapRead(benchmark::State& state) {
  std::unordered_map<std::string, std::int32_t> map;
  for (const auto& key : FillerKeys()) map[key] = 1;
  for (const auto& key : TwentyKeys()) map[key] = 1;
  const std::string key = "HighBatScore";
  for (auto _ : state) {
    const auto it = map.find(key);
    benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
  }
}
BENCHMARK(BM_MapRead);

void BM_MapWrite(benchmark::State& state) {
  std::unordered_map<std::string, std::int32_t> map;
  for (const auto& key : FillerKeys()) map[key] = 1;
  for (const auto& key : TwentyKeys()) map[key] = 1;
  const std::string key = "AchRuns";
  std::int32_t runs = 0;
  for (auto _ : state) {
    map[key] = ++runs;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MapWrite);

void BM_StoreFlush20(benchmark::State& state) {
  FilledStore filled;
  const auto keys = TwentyKeys();
  std::int32_t value = 1;
  for (auto _ : state) {
    ++value;
    for (const auto& key : keys) filled.store.SetInt(key, value);
    if (!filled.store.Flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_StoreFlush20)->Unit(benchmark::kMicrosecond);

void BM_BareSqlite20(benchmark::State& state) {
  fc::test::TempFolder folder;
  sqlite3* db = nullptr;
  sqlite3_open_v2((folder / "bare.sqlite3").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
               "('int','text')), value NOT NULL) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt *begin = nullptr, *put = nullptr, *commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, 'int', ?2)", -1, &put, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  auto write = [put](const std::string& key, std::int64_t value) {
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(put, 2, value);
    sqlite3_step(put);
    sqlite3_reset(put);
  };
  // As many rows as the store's file holds, so both transactions touch as much.
  const auto keys = TwentyKeys();
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (const auto& key : FillerKeys()) write(key, 1);
  for (const auto& key : keys) write(key, 1);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  std::int64_t value = 1;
  for (auto _ : state) {
    ++value;
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (const auto& key : keys) write(key, value);
    if (sqlite3_step(commit) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(commit);
  }
  sqlite3_finalize(begin);
  sqlite3_finalize(put);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqlite20)->Unit(benchmark::kMicrosecond);

/// The console report, keeping the time one iteration of each benchmark took.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        times[run.benchmark_name()] = run.GetAdjustedRealTime();  // both in microseconds
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto flush = reporter.times.find("BM_StoreFlush20");
  const auto bare = reporter.times.find("BM_BareSqlite20");
  if (flush != reporter.times.end() && bare != reporter.times.end() && bare->second > 0)
    std::cout << "flush of 20 keys / bare SQLite transaction of 20 rows = " << flush->second / bare->second << "\n";
  benchmark::Shutdown();
  return 0;
}
