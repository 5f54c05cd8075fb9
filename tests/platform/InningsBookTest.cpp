/*
 * Checks the innings book that a preferences store carries: finished innings with their balls, and
 * the checkpoint of one in play. Changes gather in memory and reach the file at Flush, in one
 * transaction with the preferences. The tests therefore look from two sides, through the store and
 * through a RawPrefsFile connection that sees only what was committed. Triggers added over that
 * connection make a flush fail midway, and dropping them lets the same store try again.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "platform/files/MemoryPrefsStore.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

// Builds an innings whose values follow from its arguments, so a test can call it again to get the
// expected rows. With balls = 3 the rows are balls 1 to 3 at 1.5, 3.0 and 4.5 game seconds, with
// totals of 1, 2 and 3.
InningsRecord Innings(const std::string& format, int score, int balls) {
  InningsRecord r;
  r.team = "Lions";
  r.format = format;
  r.score = score;
  r.target = score + 1;
  r.result = "Lost";
  r.margin = "1 runs";
  r.replay = "seed=5";
  for (int b = 1; b <= balls; ++b)
    r.rows.push_back({b, "one", 1, 0, 1, "Ravi", false, "", b * 1.5, b, 0, "A single to Ravi"});
  r.balls = balls;
  return r;
}

struct InningsBookTest : ::testing::Test {
  test::TempFolder folder;
  test::CapturingLog log;
  // Initialized from folder, so it has to be declared after it.
  std::string file = folder / SqlitePrefsStore::kFileName;
};

TEST_F(InningsBookTest, AFlushedInningsAndItsBallsAndTheCheckpointReadBackAfterReopening) {
  {
    SqlitePrefsStore store(folder.path(), &log);
    InningsRecord first = Innings("T20", 3, 3);
    // Index 1 is ball 2. The quote and the semicolon in the name would break or extend a statement
    // that pasted the text in instead of binding it.
    first.rows[1] = {2, "caught", 0, 0, 2, "O'Brien; DROP TABLE prefs", true, "caught", 2.25, 1, 1, "Taken!"};
    store.innings().AddInnings(first);
    store.innings().SetCheckpoint("{\"ball\":61}");
    // Listed (and readable) before the flush, under an id below 0.
    const auto listed = store.innings().Innings();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_LT(listed[0].id, 0);
    EXPECT_TRUE(listed[0].rows.empty()) << "the list carries no balls";
    ASSERT_TRUE(store.innings().ReadInnings(listed[0].id));
    // The full innings can be read under its temporary id too, so a caller need not flush first.
    // After the flush the same innings has an id above 0, so an id taken before it should not be
    // kept.
    EXPECT_EQ(store.innings().ReadInnings(listed[0].id)->rows, first.rows);
    ASSERT_TRUE(store.Flush());
  }
  SqlitePrefsStore store(folder.path(), &log);
  EXPECT_EQ(store.innings().checkpoint(), "{\"ball\":61}");
  const auto listed = store.innings().Innings();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_GT(listed[0].id, 0);
  EXPECT_GT(listed[0].playedAt, 0) << "the store stamps the time";
  const auto read = store.innings().ReadInnings(listed[0].id);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->team, "Lions");
  EXPECT_EQ(read->replay, "seed=5");
  ASSERT_EQ(read->rows.size(), 3u);
  EXPECT_EQ(read->rows[1].batsmanName, "O'Brien; DROP TABLE prefs") << "a name is a value, never SQL";
  EXPECT_EQ(read->rows[2], Innings("T20", 3, 3).rows[2]);
  EXPECT_TRUE(read->rows[1].wicket);
  EXPECT_DOUBLE_EQ(read->rows[1].gameSeconds, 2.25);
  EXPECT_FALSE(store.innings().ReadInnings(listed[0].id + 100));

  // An empty checkpoint means none: the flush removes the row instead of storing an empty text.
  store.innings().SetCheckpoint("");
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(test::RawPrefsFile(file).Select("SELECT * FROM checkpoint").empty());
}

TEST_F(InningsBookTest, TheInningsItsBallsTheCheckpointAndThePreferencesAreWrittenTogetherOrNotAtAll) {
  {
    SqlitePrefsStore store(folder.path(), &log);
    ASSERT_TRUE(store.Flush());
  }
  // A fault at the third ball's row, inside the flush.
  test::RawPrefsFile raw(file);
  // The innings added below has five balls, so its third row meets this trigger and aborts a flush
  // that has other changes to write.
  ASSERT_EQ(raw.Exec("CREATE TRIGGER refuse BEFORE INSERT ON balls WHEN NEW.seq = 3 BEGIN "
                     "SELECT RAISE(ABORT, 'refused'); END"),
            "");
  SqlitePrefsStore store(folder.path(), &log);
  store.SetInt("AchRuns", 40);
  store.innings().AddInnings(Innings("ODI", 5, 5));
  store.innings().SetCheckpoint("");
  // The later call replaces the earlier one, so the pending checkpoint is {} and not a removal.
  store.innings().SetCheckpoint("{}");
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(raw.Select("SELECT * FROM innings").empty());
  EXPECT_TRUE(raw.Select("SELECT * FROM balls").empty());
  EXPECT_TRUE(raw.Select("SELECT * FROM checkpoint").empty());
  EXPECT_TRUE(raw.Integers().empty()) << "the preferences went without their innings";
  ASSERT_EQ(store.innings().Innings().size(), 1u) << "the innings waits for the next flush";
  EXPECT_LT(store.innings().Innings()[0].id, 0);

  ASSERT_EQ(raw.Exec("DROP TRIGGER refuse"), "");
  // The same store flushes again without being given anything anew, which shows that the failed
  // flush kept its pending changes.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(raw.Integers().at("AchRuns"), 40);
  EXPECT_EQ(raw.Select("SELECT count(*) FROM balls")[0][0], "5");
  EXPECT_EQ(raw.Select("SELECT state FROM checkpoint")[0][0], "{}");
  EXPECT_EQ(store.innings().Innings().size(), 1u) << "written once, listed once";
}

// The checkpoint grows in place at each ball (the store keeps one text of
// it): what is edited is written by the next flush, and a flush that fails
// leaves the file as it was and the edit waiting for the one after.
TEST_F(InningsBookTest, ACheckpointEditedInPlaceIsWrittenByTheNextFlushThatSucceeds) {
  {
    SqlitePrefsStore store(folder.path(), &log);
    store.innings().EditCheckpoint() = "{\"ball\":1}";
    ASSERT_TRUE(store.Flush());
    test::RawPrefsFile raw(file);
    EXPECT_EQ(raw.Select("SELECT state FROM checkpoint")[0][0], "{\"ball\":1}");
    ASSERT_EQ(raw.Exec("CREATE TRIGGER refuse BEFORE INSERT ON checkpoint BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    // Offset 8 is the digit: the brace, the quoted word and the colon take offsets 0 to 7. The
    // edit goes through the returned reference, with no further call to mark the checkpoint as
    // changed.
    store.innings().EditCheckpoint().replace(8, 1, "2");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(raw.Select("SELECT state FROM checkpoint")[0][0], "{\"ball\":1}") << "the file as it was";
    EXPECT_EQ(store.innings().checkpoint(), "{\"ball\":2}");
    ASSERT_EQ(raw.Exec("DROP TRIGGER refuse"), "");
    ASSERT_TRUE(store.Flush());
  }
  SqlitePrefsStore store(folder.path(), &log);
  EXPECT_EQ(store.innings().checkpoint(), "{\"ball\":2}");
}

TEST_F(InningsBookTest, TheLast200InningsOfEachFormatAreKeptInMemoryAndInTheFile) {
  // Both kinds of store must follow the same limit, so one loop checks them through the PrefsStore
  // interface.
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<PrefsStore>()>>> stores = {
      {"memory", [] { return std::make_unique<MemoryPrefsStore>(); }},
      {"file", [this] { return std::make_unique<SqlitePrefsStore>(folder.path(), &log); }},
  };
  for (const auto& [name, make] : stores) {
    SCOPED_TRACE(name);
    auto store = make();
    for (int i = 1; i <= InningsBook::kKeptPerFormat + 2; ++i) {
      store->innings().AddInnings(Innings("T20", i, 2));
      // Flushes fall at 50, 100, 150 and 200, so innings 201 and 202 are still waiting when the
      // list is read. The limit has to count stored and waiting innings together.
      if (i % 50 == 0) {
        ASSERT_TRUE(store->Flush());  // some in the file, some waiting
      }
      if (i <= 3) store->innings().AddInnings(Innings("ODI", 1000 + i, 1));
    }
    const auto listed = store->innings().Innings();
    // 202 T20 innings are cut to 200 and the three ODI ones stay, which makes 203. Scores 1 and 2
    // are the ones dropped, so the lowest left is 3.
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(InningsBook::kKeptPerFormat + 3));
    EXPECT_EQ(listed.front().score, InningsBook::kKeptPerFormat + 2) << "newest first";
    int t20 = 0, lowest = 1 << 30;
    for (const InningsRecord& r : listed) {
      if (r.format != "T20") continue;
      ++t20;
      lowest = std::min(lowest, r.score);
    }
    EXPECT_EQ(t20, InningsBook::kKeptPerFormat);
    EXPECT_EQ(lowest, 3) << "the two oldest T20 innings went, and no ODI one";
    ASSERT_TRUE(store->Flush());
  }
  test::RawPrefsFile raw(file);
  EXPECT_EQ(raw.Select("SELECT count(*) FROM innings")[0][0], "203");
  // Each T20 innings has two balls and each ODI innings one: 2 * 200 + 3 = 403.
  EXPECT_EQ(raw.Select("SELECT count(*) FROM balls")[0][0], std::to_string(2 * 200 + 3)) << "their balls went too";
}

TEST_F(InningsBookTest, InningsTablesOfAnotherLayoutLeaveThePreferencesSaved) {
  {
    test::RawPrefsFile raw(file, true);
    ASSERT_EQ(raw.Exec(StoreFile::Schema()), "");
    // The preferences schema is in order, so the store opens as persistent; only this balls table
    // cannot take the rows of an innings.
    ASSERT_EQ(raw.Exec("CREATE TABLE balls (something)"), "");
  }
  SqlitePrefsStore store(folder.path(), &log);
  ASSERT_TRUE(store.persistent());
  store.SetInt("AchRuns", 9);
  store.innings().AddInnings(Innings("T20", 1, 1));
  EXPECT_TRUE(store.Flush());
  // The innings is still held in memory at this second flush, yet it must neither fail the flush
  // nor log the message again.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(test::RawPrefsFile(file).Integers().at("AchRuns"), 9);
  int said = 0;
  for (const std::string& line : log.lines) said += line.find("innings tables") != std::string::npos;
  EXPECT_EQ(said, 1) << "said once, not at every flush";
  EXPECT_EQ(store.innings().Innings().size(), 1u) << "kept for this run";
}

}  // namespace
}  // namespace fc
