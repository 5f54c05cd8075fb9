/*
 * Exercises the SQLite-backed preferences store through its public calls and checks the outcome
 * from outside, through a second connection to the same file. Writes and deletions change the
 * store's memory at once and wait there, counted by pendingCount(), until Flush() carries them to
 * the file. The tests therefore compare three views: the live store, the raw rows, and a new store
 * opened on the same folder, which knows just what was flushed. The captured log shows which
 * events the store reports and which pass silently.
 */
#include "platform/files/SqlitePrefsStore.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using test::RawPrefsFile;
using test::RawRow;
using Rows = std::map<std::string, RawRow>;

// The folder comes first because `file` is built from it, and because members are destroyed in
// reverse order, so it is removed last. A store local to a test body is gone before that, with its
// database closed.
struct StoreTest : ::testing::Test {
  test::TempFolder folder;
  test::CapturingLog log;
  std::string file = folder / SqlitePrefsStore::kFileName;
};

TEST_F(StoreTest, ReadsFollowWritesAndEachKeyReadsOnlyAsItsType) {
  SqlitePrefsStore store(folder.path(), &log);
  ASSERT_TRUE(store.persistent());
  EXPECT_EQ(store.GetInt("AchRuns"), 0);
  EXPECT_EQ(store.GetString("TeamName"), "");
  EXPECT_FALSE(store.HasKey("Team1"));

  store.SetInt("AchRuns", 42);
  store.SetString("TeamName", "Lions");
  store.SetString("Team1", "");  // present even when empty
  EXPECT_EQ(store.GetInt("AchRuns"), 42);
  EXPECT_EQ(store.GetString("AchRuns"), "") << "an integer does not read as a text";
  EXPECT_EQ(store.GetString("TeamName"), "Lions");
  EXPECT_EQ(store.GetInt("TeamName"), 0) << "a text does not read as an integer";
  EXPECT_TRUE(store.HasKey("Team1"));
  EXPECT_FALSE(store.HasKey("team1")) << "keys are case-sensitive";

  store.SetString("AchRuns", "7");  // a later write of the other type replaces the value
  // AchRuns is now mismatched the other way round, a text read as a number, yet the log checked at
  // the end has no third line: the earlier report for this key covers it.
  EXPECT_EQ(store.GetInt("AchRuns"), 0);
  EXPECT_EQ(store.GetString("AchRuns"), "7");

  store.DeleteKey("Team1");
  store.DeleteKey("NeverWritten");
  EXPECT_FALSE(store.HasKey("Team1"));
  EXPECT_EQ(store.GetString("TeamName"), "Lions");
  // A value read as the other type is said once a key, not at every read.
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"prefs: \"AchRuns\" holds a number where a text is read: it reads as empty",
                                      "prefs: \"TeamName\" holds a text where a number is read: it counts as 0"}));
}

TEST_F(StoreTest, NothingReachesTheFileBeforeAFlushAndEverythingAfterIt) {
  {
    // The inner scope destroys the store, so the reopened one can learn of these values from the
    // file alone.
    SqlitePrefsStore store(folder.path(), &log);
    store.SetInt("HighScoreText", 187);
    store.SetInt("Low", std::numeric_limits<std::int32_t>::min());
    store.SetInt("High", std::numeric_limits<std::int32_t>::max());
    store.SetString("Bat1name", "Ann");

    RawPrefsFile raw(file);
    ASSERT_TRUE(raw.ok()) << raw.error();
    EXPECT_EQ(raw.Rows(), Rows{}) << "written before any flush";
    EXPECT_EQ(store.pendingCount(), 4u);

    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.pendingCount(), 0u);
    // A row lists its type name, SQLite's storage class and the value as text: 187 is int,
    // integer, "187". The 32-bit extremes show that neither sign nor range is lost on the way.
    EXPECT_EQ(raw.Rows(), (Rows{{"Bat1name", {"text", "text", "Ann"}},
                                {"High", {"int", "integer", "2147483647"}},
                                {"HighScoreText", {"int", "integer", "187"}},
                                {"Low", {"int", "integer", "-2147483648"}}}));
    store.SetInt("Unflushed", 1);  // dropped: the store never flushes by itself
  }
  SqlitePrefsStore reopened(folder.path(), &log);
  EXPECT_EQ(reopened.GetInt("HighScoreText"), 187);
  EXPECT_EQ(reopened.GetInt("Low"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetInt("High"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(reopened.GetString("Bat1name"), "Ann");
  EXPECT_FALSE(reopened.HasKey("Unflushed"));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoreTest, ADeletionReachesTheFileOnlyAtTheFlush) {
  SqlitePrefsStore store(folder.path(), &log);
  store.SetString("Team3", "Tigers");
  store.SetInt("THs_1", 90);
  // Team3 must be in the file first, or the later deletion would have no row to remove.
  ASSERT_TRUE(store.Flush());

  store.DeleteKey("Team3");
  store.SetString("Brief", "x");
  store.DeleteKey("Brief");  // written and deleted between two flushes
  EXPECT_FALSE(store.HasKey("Team3"));
  RawPrefsFile raw(file);
  EXPECT_EQ(raw.Rows().count("Team3"), 1u) << "the deletion reached the file before the flush";

  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(raw.Rows(), (Rows{{"THs_1", {"int", "integer", "90"}}}));
  SqlitePrefsStore reopened(folder.path(), &log);
  EXPECT_FALSE(reopened.HasKey("Team3"));
  EXPECT_EQ(reopened.GetInt("THs_1"), 90);
}

TEST_F(StoreTest, TextsAndKeysRoundTripByteForByte) {
  // The NUL case gives its length, 6, because a plain literal would end at the first NUL and leave
  // "a". In the non-UTF-8 case the space ends the escape \x80; a "b" straight after it would be
  // read as another hex digit. The "end" after the megabyte of x's reveals a cut tail.
  const std::map<std::string, std::string> cases = {
      {"empty", ""},
      {"quotes", "O'Brien said \"out\""},
      {"semicolons", "a;b;;c;"},
      {"injection", "'); DROP TABLE prefs; --"},
      {"NUL bytes", std::string("a\0b\0\0c", 6)},
      {"not UTF-8", "\xff\xfe\x80 bytes"},
      {"newlines", "line 1\nline 2\r\n"},
      {"1 MB", std::string(1 << 20, 'x') + "end"},
  };
  {
    SqlitePrefsStore store(folder.path(), &log);
    for (const auto& [name, text] : cases) {
      store.SetString(name, text);
      // Names and texts are all distinct, so no write replaces another and the 8 cases make 16
      // rows. This also makes the empty string a key.
      store.SetString(text, name);  // the same bytes as a key
    }
    ASSERT_TRUE(store.Flush()) << log.lines.back();
  }
  SqlitePrefsStore reopened(folder.path(), &log);
  for (const auto& [name, text] : cases) {
    const std::string value = reopened.GetString(name);
    EXPECT_EQ(value.size(), text.size()) << name;
    EXPECT_TRUE(value == text) << name;  // no dump of a megabyte on failure
    EXPECT_EQ(reopened.GetString(text), name) << name << " as a key";
  }
  RawPrefsFile raw(file);
  const Rows rows = raw.Rows();
  EXPECT_EQ(rows.size(), 2 * cases.size()) << "the table survived every text";
  for (const auto& [key, row] : rows) EXPECT_EQ(row.storage, "text") << key.substr(0, 40);
  EXPECT_EQ(raw.QuickCheck(), "ok");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoreTest, AFlushTheFileRefusesKeepsItsChangesForTheNextFlush) {
  SqlitePrefsStore store(folder.path(), &log);
  // With no busy timeout SQLite gives up on a locked file at once, so the refused flush does not
  // hold up the test.
  store.SetBusyTimeout(0);
  store.SetInt("AchGames", 3);
  store.SetString("TeamName", "Lions");
  store.DeleteKey("TeamName");
  store.SetString("Team2", "Hawks");

  RawPrefsFile other(file);  // another program holds the file for writing
  // IMMEDIATE takes the write lock right away, where a plain BEGIN would wait for its first
  // statement. Nothing is written under it, so rows found after the COMMIT could come from the
  // store alone.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), "");
  EXPECT_FALSE(store.Flush());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("failed"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find(file), std::string::npos) << log.lines[0];
  // The three are AchGames, Team2 and the deletion of TeamName, which counts although the file
  // never held that key.
  EXPECT_EQ(store.pendingCount(), 3u);
  EXPECT_EQ(store.GetInt("AchGames"), 3) << "memory is untouched by the failure";
  ASSERT_EQ(other.Exec("COMMIT"), "");
  EXPECT_EQ(other.Rows(), Rows{}) << "a failed flush wrote part of its changes";

  // Nothing is set again before this retry, so the rows below prove that the failed flush kept its
  // changes.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.pendingCount(), 0u);
  EXPECT_EQ(other.Rows(), (Rows{{"AchGames", {"int", "integer", "3"}}, {"Team2", {"text", "text", "Hawks"}}}));
}

TEST_F(StoreTest, RewritingTheStoredValueLeavesNothingPending) {
  SqlitePrefsStore store(folder.path(), &log);
  store.SetInt("AchWins", 4);
  store.SetString("CurrentFormat", "T20");
  ASSERT_TRUE(store.Flush());
  store.SetInt("AchWins", 4);  // the game writes unchanged counts again
  store.SetString("CurrentFormat", "T20");
  EXPECT_EQ(store.pendingCount(), 0u);
  // Changed for a moment and back to the stored value (a screen showing a
  // choice before the saved one is put back): the file holds it already,
  // so the next flush writes and syncs nothing.
  store.SetInt("AchWins", 5);
  store.SetInt("AchWins", 4);
  store.DeleteKey("CurrentFormat");
  store.SetString("CurrentFormat", "T20");
  EXPECT_EQ(store.pendingCount(), 0u);
  // Changed back to another value than the stored one: still a change.
  store.SetInt("AchWins", 5);
  store.SetInt("AchWins", 6);
  // Pending changes are counted by key, not by call: 4 to 5 to 6 is one change.
  EXPECT_EQ(store.pendingCount(), 1u);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(RawPrefsFile(file).Rows().at("AchWins").bytes, "6");
  EXPECT_EQ(RawPrefsFile(file).Rows().at("CurrentFormat").bytes, "T20");
  // Once flushed, the new value is the stored one that a change comes back to.
  store.SetInt("AchWins", 4);
  // The file now holds 6, so going to 4 and back to 6 cancels out. Measured against the old 4,
  // this last write would count as a change.
  store.SetInt("AchWins", 6);
  EXPECT_EQ(store.pendingCount(), 0u);
}

}  // namespace
}  // namespace fc
