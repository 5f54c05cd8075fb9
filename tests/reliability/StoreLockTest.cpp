// The folder lock guards a folder's name; the store must not be shared
// behind it: a store that is a link to another folder's store is read and
// never written, and a lock file deleted while the game runs is noticed at
// the next save (locked again, or the saves stop when another copy took
// the new one).
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/files/FolderLock.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(StoreLock, AStoreLinkedToAnotherFoldersStoreIsReadAndNeverWritten) {
  test::TempFolder place;
  const std::string a = place / "a", b = place / "b";
  test::CapturingLog log;
  SqlitePrefsStore owner(a, &log);
  owner.SetInt("AchGames", 150);
  ASSERT_TRUE(owner.Flush());
  fs::create_directory(b);
  fs::create_symlink(a + "/" + SqlitePrefsStore::kFileName, b + "/" + SqlitePrefsStore::kFileName);

  SqlitePrefsStore linked(b, &log);
  EXPECT_EQ(linked.GetInt("AchGames"), 150);
  EXPECT_TRUE(Contains(linked.savesOff(), "link")) << linked.savesOff();
  linked.SetInt("AchGames", 3);
  EXPECT_FALSE(linked.Flush());
  owner.SetInt("AchGames", 151);
  EXPECT_TRUE(owner.Flush());
  ASSERT_EQ(log.lines.size(), 2u);  // the link refused, the save not made
  EXPECT_TRUE(Contains(log.lines[0], "is a link")) << log.lines[0];
}

TEST(StoreLock, ALockFileDeletedWhileTheGameRunsIsNoticedAtTheNextSave) {
  struct Case {
    const char* name;
    bool secondCopy;  ///< another copy locks the new lock file first
  };
  for (const Case& c : {Case{"deleted", false}, Case{"deleted, and a second copy started", true}}) {
    SCOPED_TRACE(c.name);
    test::TempFolder saves;
    test::CapturingLog log;
    SqlitePrefsStore store(saves.path(), &log);
    store.SetInt("AchGames", 10);
    ASSERT_TRUE(store.Flush());
    const std::string lockPath = saves / FolderLock::kFileName;
    fs::remove(lockPath);
    int other = -1;
    if (c.secondCopy) {
      other = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    }
    store.SetInt("AchGames", 11);
    EXPECT_EQ(store.Flush(), !c.secondCopy);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(Contains(log.lines[0], "lock file")) << log.lines[0];
    if (c.secondCopy) {
      EXPECT_TRUE(Contains(store.savesOff(), "another copy")) << store.savesOff();
      store.SetInt("AchGames", 12);
      EXPECT_FALSE(store.Flush());
      EXPECT_EQ(log.lines.size(), 1u) << "said again: " << log.lines.back();
      close(other);
    } else {
      const int probe = open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
      ASSERT_GE(probe, 0) << "the lock file was not made again";
      EXPECT_NE(flock(probe, LOCK_EX | LOCK_NB), 0) << "the new lock file is not held";
      close(probe);
    }
  }
}

}  // namespace
}  // namespace fc
