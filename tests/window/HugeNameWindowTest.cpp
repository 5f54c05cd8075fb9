// A saved team name of 10 000 characters, as an older version or a hand
// could leave in the store, shown on Records in the real window: it comes
// back cut to the name cap and drawn on one line with an ellipsis, so the
// table keeps its height and Back stays on screen where a person reaches it.
#include <string>

#include <gtest/gtest.h>

#include "engine/NameCap.h"
#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "prefs/Keys.h"
#include "window/GameProcess.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

TEST(HugeNameWindow, ATenThousandCharacterNameLeavesRecordsBackOnScreen) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::TempFolder folder;
  const std::string huge(10000, 'W');  // the widest letter, no space to wrap at
  {
    SqlitePrefsStore store(folder.path(), nullptr);
    store.SetString(keys::TTeamHs(1), huge);
    store.SetInt(keys::THs(1), 120);
    store.SetString(keys::TResHs(1), "Won");
    store.SetString(keys::TMarHs(1), "4 wkts");
    ASSERT_TRUE(store.Flush());
  }
  const std::string script = folder.WriteFile("records.txt", "click recordsButton\nseconds 60\n");
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--data-dir", folder.path(), "--seed", "7", "--width", "360", "--height", "640", "--script",
                          script, "--log", folder / "device.log"},
                         folder / "layout.txt", folder / "output.txt"));
  auto shown = game.WaitFor([](const Layout& l) { return l.Has("recordsBackButton") && l.Has("TTeamHS1"); }, 60.0);
  ASSERT_TRUE(shown) << "Records never came up\n"
                     << test::TempFolder::ReadFile(folder / "output.txt")
                     << test::TempFolder::ReadFile(folder / "device.log");
  const auto& back = shown->widgets.at("recordsBackButton");
  const auto& name = shown->widgets.at("TTeamHS1");
  const auto& runs = shown->widgets.at("THS1");
  EXPECT_LE(back.max.y, shown->size.y) << "Back is below the window's bottom edge";
  EXPECT_LE(back.max.x, shown->size.x) << "Back is past the window's right edge";
  EXPECT_LE(name.max.y - name.min.y, (runs.max.y - runs.min.y) * 1.5f) << "the name is one line, as tall as its row";
  EXPECT_LE(name.max.x, runs.min.x) << "the name keeps to its own cell";
  EXPECT_EQ(name.text, std::string(kNameMaxChars, 'W')) << "the name came back cut to the cap";
  game.Stop();
}

}  // namespace
}  // namespace fc
