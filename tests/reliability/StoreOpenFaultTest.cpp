// A store that cannot be opened as it should at start: held by another
// program, a full disk, a read-only folder. The records are read whatever
// can be read, the changes wait in memory, every save tries again, and the
// player is told while the saves are off.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "reliability/FailingDisk.h"
#include "reliability/LiveGame.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// A store file of a long career, as an earlier run left it.
void WriteCareer(const std::string& folder) {
  test::CapturingLog quiet;
  SqlitePrefsStore store(folder, &quiet);
  store.SetInt("AchGames", 1210);
  store.SetInt("HighScoreText", 229);
  store.SetString("TeamName", "Harbour Herons");
  ASSERT_TRUE(store.Flush());
}

TEST(StoreHeld, AFileHeldByAnotherProgramForAMomentIsWaitedFor) {
  test::TempFolder saves;
  WriteCareer(saves.path());
  auto other = std::make_unique<test::RawPrefsFile>(saves / SqlitePrefsStore::kFileName);
  // Nobody else may read or write while this program holds it.
  ASSERT_EQ(other->Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 1211 "
                        "WHERE key = 'AchGames'; COMMIT"),
            "");
  std::thread letGo([&other] {
    std::this_thread::sleep_for(1s);
    other.reset();  // the other program quits
  });
  test::CapturingLog log;
  SqlitePrefsStore store(saves.path(), &log);
  letGo.join();
  EXPECT_TRUE(store.persistent());
  EXPECT_EQ(store.savesOff(), "");
  EXPECT_EQ(store.GetInt("AchGames"), 1211) << "the store did not wait for the other program";
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(StoreHeld, AFileHeldForWritingIsReadAndSavedOnceLetGo) {
  test::TempFolder saves;
  WriteCareer(saves.path());
  test::RawPrefsFile other(saves / SqlitePrefsStore::kFileName);
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), "");  // others may read, not write
  test::CapturingLog log;
  SqlitePrefsStore store(saves.path(), &log, 200);
  EXPECT_EQ(store.GetInt("AchGames"), 1210) << "the records were not read";
  EXPECT_TRUE(Contains(store.savesOff(), "held by another program")) << store.savesOff();
  ASSERT_EQ(log.lines.size(), 1u);
  store.SetInt("AchGames", 1211);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.pendingCount(), 1u);

  ASSERT_EQ(other.Exec("COMMIT"), "");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.savesOff(), "");
  EXPECT_EQ(test::RawPrefsFile(saves / SqlitePrefsStore::kFileName).Integers().at("AchGames"), 1211);
}

TEST(StoreFullDisk, RecordsAreReadAndTheChangesWaitForRoom) {
  struct Case {
    const char* name;
    bool storeExists;
  };
  for (const Case& c : {Case{"a long career", true}, Case{"a first run", false}}) {
    SCOPED_TRACE(c.name);
    test::TempFolder saves;
    if (c.storeExists) WriteCareer(saves.path());
    test::FailingDisk disk;
    test::FailingDisk::full = true;
    test::CapturingLog log;
    SqlitePrefsStore store(saves.path(), &log);
    EXPECT_EQ(store.GetInt("AchGames"), c.storeExists ? 1210 : 0);
    EXPECT_EQ(store.GetInt("HighScoreText"), c.storeExists ? 229 : 0);

    // Eight innings on a full disk: every save fails and says so.
    for (int innings = 1; innings <= 8; ++innings) {
      store.SetInt("AchGames", (c.storeExists ? 1210 : 0) + innings);
      EXPECT_FALSE(store.Flush());
      EXPECT_TRUE(Contains(store.savesOff(), "disk is full")) << store.savesOff();
    }
    EXPECT_TRUE(Contains(log.lines.back(), "disk is full") || Contains(log.lines.back(), "full")) << log.lines.back();

    test::FailingDisk::full = false;  // room again
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.savesOff(), "");
    test::CapturingLog later;
    SqlitePrefsStore reopened(saves.path(), &later);
    EXPECT_EQ(reopened.GetInt("AchGames"), (c.storeExists ? 1210 : 0) + 8);
    EXPECT_EQ(reopened.GetInt("HighScoreText"), c.storeExists ? 229 : 0);
    EXPECT_EQ(test::RawPrefsFile(saves / SqlitePrefsStore::kFileName).IntegrityCheck(), "ok");
  }
}

TEST(StoreReadOnlyFolder, TheRecordsShowAndTheMenuSaysNothingWillBeKept) {
  if (const auto nobody = test::Nobody())
    if (const std::string why = test::CannotRunAs(*nobody); !why.empty()) GTEST_SKIP() << why;
  test::TempFolder tmp;
  const std::string saves = tmp / "saves";
  WriteCareer(saves);
  const std::string script = tmp.WriteFile("look.txt", "print achGames\nprint savesNotice\n");
  // A copy of the game that may read the folder but not write it: as
  // another user when the test runs as root (who may write anywhere).
  ASSERT_EQ(chmod(tmp.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(script.c_str(), 0644), 0);
  ASSERT_EQ(chmod(saves.c_str(), 0555), 0);
  const std::string before = test::TempFolder::ReadFile(saves + "/" + SqlitePrefsStore::kFileName);
  std::vector<std::string> filesBefore;
  for (const auto& e : fs::directory_iterator(saves)) filesBefore.push_back(e.path().filename());

  test::LiveGame game({"--headless", "--script", script, "--data-dir", saves}, test::Nobody());
  std::vector<std::string> out;
  while (auto line = game.ReadLine(20s)) out.push_back(*line);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  chmod(saves.c_str(), 0755);
  ASSERT_EQ(out.size(), 2u) << game.Errors();
  EXPECT_EQ(out[0], "achGames=1210") << "the records of a read-only folder were not read";
  EXPECT_EQ(out[1], "savesNotice=Saves are off: the save folder is read-only: nothing will be kept");
  EXPECT_TRUE(Contains(game.Errors(), "read-only")) << game.Errors();
  EXPECT_EQ(test::TempFolder::ReadFile(saves + "/" + SqlitePrefsStore::kFileName), before);
  std::vector<std::string> filesAfter;
  for (const auto& e : fs::directory_iterator(saves)) filesAfter.push_back(e.path().filename());
  EXPECT_EQ(filesAfter.size(), filesBefore.size());
}

}  // namespace
}  // namespace fc
