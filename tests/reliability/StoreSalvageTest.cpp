// A store file the game cannot use as it is (another layout, a damaged
// page) is put aside whole, as before, and every row that can still be read
// from it is carried into the fresh store: the player keeps the records.
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

constexpr int kRows = 211;

std::string Key(int i) { return "key" + std::to_string(1000 + i); }
bool IsInt(int i) { return i % 2 == 0; }
std::string Text(int i) { return "value '" + std::to_string(i) + "' " + std::string(40, 'x'); }

/// A prefs table made with `createSql`, filled with the rows of `kRows`.
void WriteTable(const std::string& file, const char* createSql) {
  test::RawPrefsFile raw(file, true);
  ASSERT_EQ(raw.Exec(createSql), "");
  std::string sql = "BEGIN;";
  for (int i = 0; i < kRows; ++i)
    sql += "INSERT INTO prefs (key, type, value) VALUES ('" + Key(i) + "', '" + (IsInt(i) ? "int" : "text") + "', " +
           (IsInt(i) ? std::to_string(i * 7) : "'" + std::regex_replace(Text(i), std::regex("'"), "''") + "'") + ");";
  ASSERT_EQ(raw.Exec((sql + "COMMIT;").c_str()), "");
}

/// Our own store with every row, then one of its leaf pages overwritten.
void WriteDamaged(const std::string& folder, const std::string& file) {
  {
    test::CapturingLog quiet;
    SqlitePrefsStore store(folder, &quiet);
    for (int i = 0; i < kRows; ++i) IsInt(i) ? store.SetInt(Key(i), i * 7) : store.SetString(Key(i), Text(i));
    ASSERT_TRUE(store.Flush());
  }
  std::string bytes = test::TempFolder::ReadFile(file);
  ASSERT_GT(bytes.size(), 100u);
  // The file's page size, from its header (big-endian at byte 16).
  const std::size_t size = static_cast<unsigned char>(bytes[16]) * 256u + static_cast<unsigned char>(bytes[17]);
  const std::size_t pages = bytes.size() / size;
  ASSERT_GT(pages, 4u);
  // A leaf in the middle of the keys: the page that holds the middle one
  // (the file has other tables' pages too).
  const std::size_t at = bytes.rfind(Text(kRows / 2 | 1));
  ASSERT_NE(at, std::string::npos);
  const std::size_t page = at / size;
  for (std::size_t i = page * size; i < (page + 1) * size; ++i) bytes[i] = static_cast<char>(i * 31);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(StoreSalvage, AStoreOfAnotherLayoutCarriesEveryRowThatCanStillBeRead) {
  struct Case {
    const char* name;
    std::function<void(const std::string& folder, const std::string& file)> make;
    bool all;  // every row can still be read
  };
  const std::vector<Case> cases = {
      {"an added column",
       [](const std::string&, const std::string& file) {
         WriteTable(file,
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL, "
                    "changed INTEGER)");
       },
       true},
      {"a space in the table definition",
       [](const std::string&, const std::string& file) {
         WriteTable(file,
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,  type TEXT NOT NULL CHECK (type IN "
                    "('int','text')), value NOT NULL) WITHOUT ROWID");
       },
       true},
      {"one damaged page", WriteDamaged, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const std::string file = folder / SqlitePrefsStore::kFileName;
    c.make(folder.path(), file);
    const std::string original = test::TempFolder::ReadFile(file);

    test::CapturingLog log;
    SqlitePrefsStore store(folder.path(), &log);
    ASSERT_TRUE(store.persistent());
    int kept = 0;
    for (int i = 0; i < kRows; ++i) {
      if (!store.HasKey(Key(i))) continue;
      ++kept;
      if (IsInt(i))
        EXPECT_EQ(store.GetInt(Key(i)), i * 7) << Key(i);
      else
        EXPECT_EQ(store.GetString(Key(i)), Text(i)) << Key(i);
    }
    if (c.all)
      EXPECT_EQ(kept, kRows);
    else
      EXPECT_TRUE(kept > kRows / 3 && kept < kRows) << kept << " rows kept";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("carried the " + std::to_string(kept) + " rows"), std::string::npos) << log.lines[0];

    // The old file is kept aside exactly as it was, and the rows are in
    // the fresh file, not only in memory.
    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(folder.path()))
      if (e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(test::TempFolder::ReadFile(aside[0]) == original);
    EXPECT_EQ(test::RawPrefsFile(file).Rows().size(), static_cast<std::size_t>(kept));
  }
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

// Found by fuzzing: a header naming a file format from elsewhere made the
// store run without saves for good instead of putting the file aside.
TEST(StoreSalvage, AHeaderOfAnotherFormatIsPutAsideAndAFreshStoreSaves) {
  struct Case {
    const char* name;
    std::size_t byte;  // of the header's write (18) and read (19) versions
  };
  for (const Case& c : {Case{"a newer read format", 19}, Case{"a newer write format", 18}}) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const std::string file = folder / SqlitePrefsStore::kFileName;
    {
      test::CapturingLog quiet;
      SqlitePrefsStore store(folder.path(), &quiet);
      store.SetInt("AchGames", 7);
      ASSERT_TRUE(store.Flush());
    }
    std::string bytes = test::TempFolder::ReadFile(file);
    bytes[c.byte] = 3;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    test::CapturingLog log;
    SqlitePrefsStore store(folder.path(), &log);
    ASSERT_TRUE(store.persistent()) << log.lines.front();
    EXPECT_EQ(store.savesOff(), "");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("moved it to"), std::string::npos) << log.lines[0];
    store.SetInt("AchGames", 8);
    EXPECT_TRUE(store.Flush());
  }
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

// Found by fuzzing: a store whose rows lie out of key order passed the
// quick check; a saved team name then read back as "" after a restart.
TEST(StoreSalvage, RowsOutOfKeyOrderAreDamageAndWhatIsSavedReadsBack) {
  test::TempFolder folder;
  const std::string bytes = test::TempFolder::ReadFile(std::string(FC_SOURCE_DIR) +
                                                       "/tests/reliability/data/rows-out-of-key-order.sqlite3");
  ASSERT_FALSE(bytes.empty());
  folder.WriteFile(SqlitePrefsStore::kFileName, bytes);
  {
    test::CapturingLog log;
    SqlitePrefsStore store(folder.path(), &log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not in PRIMARY KEY order"), std::string::npos) << log.lines[0];
    store.SetString("TeamName", "Harbour Herons");
    ASSERT_TRUE(store.Flush());
  }
  test::CapturingLog log;
  SqlitePrefsStore again(folder.path(), &log);
  EXPECT_EQ(again.GetString("TeamName"), "Harbour Herons");
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
}  // namespace fc
