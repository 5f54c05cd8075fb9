// The store deleted or replaced while the game runs: the next save notices
// that the file at the store's path is not the one it holds, says so, and
// writes the records in play into a fresh file; nothing is lost.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

struct Vanish {
  const char* name;
  void (*act)(const test::TempFolder& saves);
  const char* logged;  ///< a part of the one log line
  const char* note;    ///< a part of what the screen says
};

const Vanish kVanishes[] = {
    {"the file deleted", [](const test::TempFolder& s) { fs::remove(s / SqlitePrefsStore::kFileName); },
     "was deleted while the game ran", "was deleted"},
    {"the file and its log deleted",
     [](const test::TempFolder& s) {
       for (const char* suffix : {"", "-wal", "-shm"})
         fs::remove(s / (std::string(SqlitePrefsStore::kFileName) + suffix));
     },
     "was deleted while the game ran", "was deleted"},
    {"the whole folder deleted", [](const test::TempFolder& s) { fs::remove_all(s.path()); },
     "was deleted while the game ran", "was deleted"},
    {"the file replaced by another",
     [](const test::TempFolder& s) {
       const std::string path = s / SqlitePrefsStore::kFileName;
       fs::remove(path);
       std::ofstream(path) << "a file someone else put here";
     },
     "was replaced by another file", "was replaced"},
};

TEST(StoreVanish, TheRecordsInPlayAreWrittenToAFreshFile) {
  for (const Vanish& v : kVanishes) {
    SCOPED_TRACE(v.name);
    test::TempFolder saves;
    test::CapturingLog log;
    {
      SqlitePrefsStore store(saves.path(), &log);
      store.SetInt("AchGames", 120);
      store.SetString("TeamName", "Harbour Herons");
      ASSERT_TRUE(store.Flush());
      v.act(saves);
      store.SetInt("AchGames", 121);  // the innings after the deletion
      EXPECT_TRUE(store.Flush());
      EXPECT_EQ(store.savesOff(), "");
      EXPECT_NE(store.savesNote().find(v.note), std::string::npos) << store.savesNote();
      store.SetInt("AchGames", 122);
      EXPECT_TRUE(store.Flush());
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_NE(log.lines[0].find(v.logged), std::string::npos) << log.lines[0];
    }
    SqlitePrefsStore reopened(saves.path(), &log);
    EXPECT_EQ(reopened.GetInt("AchGames"), 122);
    EXPECT_EQ(reopened.GetString("TeamName"), "Harbour Herons");
    EXPECT_EQ(log.lines.size(), 1u) << log.lines.back();
  }
}

}  // namespace
}  // namespace fc
