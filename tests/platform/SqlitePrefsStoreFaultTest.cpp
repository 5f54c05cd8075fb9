/*
 * Puts SqlitePrefsStore in front of files and folders it cannot use as they are, and checks what
 * it keeps, what it logs and whether it goes on working. A file that is no valid store is moved
 * aside and a new one begun; a place that cannot be written leaves the store in memory, with each
 * flush failing. Single rows it cannot read are passed over but stay in the file. The last test
 * kills a process after its flushes and reads the file back. RawPrefsFile makes the odd files and
 * shows what was really written.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "platform/files/FileAside.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;
using test::RawPrefsFile;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The files of `folder` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> found;
  // Compares the file name alone but returns the whole path. The order is whatever
  // directory_iterator gives, so callers should not rely on it.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path().string());
  return found;
}

// A store file made by a flush, then damaged in its second page.
void WriteDamagedStore(const std::string& folder, const std::string& file) {
  {
    test::CapturingLog quiet;
    SqlitePrefsStore store(folder, &quiet);
    // 400 values of 50 bytes are 20000 bytes before keys and overhead, well over the three
    // 4096-byte pages asserted below. The block then closes the store, so the file is complete
    // before it is read and altered.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(50, 'v'));
    store.Flush();
  }
  std::string bytes = test::TempFolder::ReadFile(file);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Bytes 4096 to 8191 are overwritten. The first page, with SQLite's header, stays intact, so the
  // file still passes for a database and the damage has to be found by checking its contents.
  for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct BadFile {
  const char* name;
  std::function<void(const std::string& folder, const std::string& file)> make;
  const char* reason;  // part of the log line
};

TEST(StoreFaults, AFileThatIsNotAStoreIsMovedAsideAndTheStoreStartsEmpty) {
  const std::vector<BadFile> cases = {
      {"garbage bytes",
       [](const std::string&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << std::string(5000, '\x5a') << "not a database";
       },
       "not a database"},
      {"another program's tables",
       [](const std::string&, const std::string& file) {
         RawPrefsFile raw(file, true);
         raw.Exec("CREATE TABLE scores (who TEXT, runs INTEGER); INSERT INTO scores VALUES ('me', 3);");
       },
       "no prefs table"},
      {"a prefs table of another layout",
       [](const std::string&, const std::string& file) {
         RawPrefsFile raw(file, true);
         raw.Exec("CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('AchRuns', '9');");
       },
       "another layout"},
      {"damaged pages", WriteDamagedStore, "valid store"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    test::CapturingLog log;
    const std::string file = folder / SqlitePrefsStore::kFileName;
    c.make(folder.path(), file);
    // Taken before the store opens, as the yardstick for the file set aside: it must be moved byte
    // for byte, not repaired or rewritten.
    const std::string original = test::TempFolder::ReadFile(file);

    SqlitePrefsStore store(folder.path(), &log);
    EXPECT_TRUE(store.persistent());
    // AchRuns stands in the table of another layout and key1 in the damaged file. Neither is
    // carried over, even where it might still be readable.
    EXPECT_FALSE(store.HasKey("AchRuns"));
    EXPECT_FALSE(store.HasKey("key1"));

    const auto aside = FilesStartingWith(folder.path(), std::string(SqlitePrefsStore::kFileName) + ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(test::TempFolder::ReadFile(aside[0]) == original) << "the bad file was not kept as it was";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(Contains(log.lines[0], file) && Contains(log.lines[0], aside[0])) << log.lines[0];
    EXPECT_TRUE(Contains(log.lines[0], c.reason)) << log.lines[0];

    // The new file is a sound, working store.
    store.SetInt("AchRuns", 5);
    ASSERT_TRUE(store.Flush());
    // Opened on the same folder while the first store is still open. The log staying at one line
    // shows that the new file was accepted without complaint.
    SqlitePrefsStore reopened(folder.path(), &log);
    EXPECT_EQ(reopened.GetInt("AchRuns"), 5);
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST(StoreFaults, ABadFileIsPutAsideUnderAFreeTimestampedName) {
  test::TempFolder folder;
  const std::string file = folder / "prefs.sqlite3";
  const std::time_t when = 1700000000;
  const std::string first = FileAside::FreeName(file, when);
  // Any digits pass for the month, day and time, so the check holds whether the stamp is in local
  // time or UTC.
  EXPECT_TRUE(std::regex_match(first, std::regex(".*/prefs\\.sqlite3\\.corrupt-20[0-9]{6}-[0-9]{6}"))) << first;
  folder.WriteFile(fs::path(first).filename(), "old");
  // The first name in the way leads to the suffix -2, not -1, and the number rises until a name is
  // free.
  EXPECT_EQ(FileAside::FreeName(file, when), first + "-2");
  folder.WriteFile(fs::path(first + "-2").filename(), "older");
  EXPECT_EQ(FileAside::FreeName(file, when), first + "-3");

  // The companions of SQLite go with the file, so a stale log is not
  // replayed into the fresh one.
  folder.WriteFile("prefs.sqlite3", "bad");
  folder.WriteFile("prefs.sqlite3-wal", "log");
  std::string aside, error;
  ASSERT_TRUE(FileAside::Move(file, &aside, &error)) << error;
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(file + "-wal"));
  // The log keeps its -wal ending after the new name, so it still belongs to the file that was set
  // aside.
  EXPECT_EQ(test::TempFolder::ReadFile(aside + "-wal"), "log");
}

TEST(StoreFaults, AStoreThatCannotBeWrittenRunsInMemoryAndEveryFlushFailsInTheLog) {
  struct Case {
    const char* name;
    std::function<std::string(const test::TempFolder&)> folder;
  };
  // Tests may run as root, where permissions do not stop writes: use places
  // nobody can write instead.
  const std::vector<Case> cases = {
      {"a folder under a regular file",
       [](const test::TempFolder& tmp) {
         tmp.WriteFile("afile", "x");
         return tmp / "afile/sub";
       }},
      {"a store file that is a folder",
       [](const test::TempFolder& tmp) {
         // A folder under the store's own file name cannot be opened as a database, although the
         // folder around it is writable.
         fs::create_directories(tmp / "data/prefs.sqlite3");
         return tmp / "data";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder tmp;
    test::CapturingLog log;
    const std::string folder = c.folder(tmp);
    SqlitePrefsStore store(folder, &log);
    EXPECT_FALSE(store.persistent());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(Contains(log.lines[0], folder)) << log.lines[0];
    EXPECT_TRUE(Contains(log.lines[0], "without saving")) << log.lines[0];

    store.SetInt("AchRuns", 12);  // the game still plays
    EXPECT_EQ(store.GetInt("AchRuns"), 12);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    // One line from opening and one from each of the two flushes. The failed flush keeps its
    // change pending, so the second has something to report as well.
    ASSERT_EQ(log.lines.size(), 3u) << "a flush failed silently";
    EXPECT_TRUE(Contains(log.lines[1], "nothing was saved") && Contains(log.lines[1], "1 change")) << log.lines[1];
    // Both sides are false when nothing has that name and true when it is the folder. Only a file
    // that is not a folder makes them differ.
    EXPECT_TRUE(fs::exists(folder + "/prefs.sqlite3") == fs::is_directory(folder + "/prefs.sqlite3"))
        << "the folder in the way was moved or replaced";
  }
}

TEST(StoreFaults, RowsOfAnUnknownTypeReadAsMissingAndStayInTheFile) {
  test::TempFolder folder;
  test::CapturingLog log;
  const std::string file = folder / SqlitePrefsStore::kFileName;
  {
    SqlitePrefsStore store(folder.path(), &log);
    store.SetInt("AchRuns", 1);
    ASSERT_TRUE(store.Flush());
  }
  {
    RawPrefsFile raw(file);
    ASSERT_EQ(raw.Exec("PRAGMA ignore_check_constraints = ON;"
                       "INSERT INTO prefs VALUES ('Future', 'real', 2.5);"
                       "INSERT INTO prefs VALUES ('Wordy', 'int', 'ten');"
                       "INSERT INTO prefs VALUES ('Huge', 'int', 8589934592);"),
              "");
  }
  SqlitePrefsStore store(folder.path(), &log);
  for (const char* key : {"Future", "Wordy", "Huge"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt(key), 0) << key;
  }
  EXPECT_EQ(store.GetInt("AchRuns"), 1);
  // The three rows are reported together in one line, not one line each.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(Contains(log.lines[0], "3 rows")) << log.lines[0];

  // The two calls differ on purpose: deleting a key that reads as missing leaves its row in the
  // file, while setting one overwrites the row, type included.
  store.DeleteKey("Future");  // missing for the game: nothing to delete
  store.SetInt("Wordy", 10);  // a write of the game replaces the row
  store.SetInt("AchRuns", 2);
  ASSERT_TRUE(store.Flush());
  auto rows = RawPrefsFile(file).Rows();
  EXPECT_EQ(rows.at("Future").type, "real");
  EXPECT_EQ(rows.at("Huge").bytes, "8589934592");
  EXPECT_EQ(rows.at("Wordy"), (test::RawRow{"int", "integer", "10"}));
}

TEST(StoreFaults, AProcessKilledAfterAFlushLosesNothingFlushed) {
  test::TempFolder folder;
  // The child reports through this pipe once both flushes are done, so the parent does not kill it
  // too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    test::CapturingLog log;
    SqlitePrefsStore store(folder.path(), &log);
    store.SetInt("AchRuns", 321);
    store.SetString("TeamName", "Kill'd; --");
    store.SetString("Team1", "Lions");
    const bool first = store.Flush();
    // The second flush deletes a key the first one wrote and adds another, so the parent can tell
    // whether both reached the file.
    store.DeleteKey("Team1");
    store.SetInt("THs_1", 64);
    const bool second = store.Flush();
    store.SetInt("AchRuns", 999);  // after the last flush: lost with the process
    const char verdict = first && second ? 'y' : 'n';
    if (write(ready[1], &verdict, 1) != 1) _exit(3);
    // The child never leaves this block, so the store's destructor does not run and the file gets
    // no orderly close.
    for (;;) pause();
  }
  // With the parent's write end closed, a child that dies before reporting makes read return 0 and
  // the assertion fail, instead of leaving the parent waiting.
  close(ready[1]);
  char verdict = 0;
  ASSERT_EQ(read(ready[0], &verdict, 1), 1);
  close(ready[0]);
  // SIGKILL cannot be caught or handled, so the child has no chance to write anything more.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_EQ(verdict, 'y') << "the flushes in the child failed";

  test::CapturingLog log;
  SqlitePrefsStore store(folder.path(), &log);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  // 321 is the flushed value; the 999 set afterwards existed only in the child's memory.
  EXPECT_EQ(store.GetInt("AchRuns"), 321);
  EXPECT_EQ(store.GetString("TeamName"), "Kill'd; --");
  EXPECT_FALSE(store.HasKey("Team1"));
  EXPECT_EQ(store.GetInt("THs_1"), 64);
  EXPECT_EQ(RawPrefsFile(folder / SqlitePrefsStore::kFileName).QuickCheck(), "ok");
}

}  // namespace
}  // namespace fc
