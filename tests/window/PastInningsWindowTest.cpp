// The past innings in the real window at a phone's size, reached as a
// person does (the menu's Records, then Past innings) with real X clicks:
// the older of two kept innings picked from the list shows its own line,
// and its charts take the screen's width at a readable height.
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "window/GameProcess.h"
#include "window/XTestInput.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

/// The option of the innings list that names `team` (a row begins with its date).
std::string OptionOf(const Layout& l, const std::string& team) {
  // The "#" in the prefix leaves out the list's own widget, inningsList, so only its options can
  // match.
  for (const auto& [id, r] : l.widgets)
    if (id.rfind("inningsList#", 0) == 0 && r.text.find(team) != std::string::npos) return id;
  // Empty when no option names the team, which the wait for the opened list reads as not ready
  // yet.
  return {};
}

// Builds a twelve-ball innings whose totals add up from its rows. Result and margin follow the
// score asked for, while r.score is summed from the balls, so the two agree only when score is a
// multiple of ten.
InningsRecord Innings(const std::string& team, int score, std::int64_t playedAt) {
  InningsRecord r;
  r.playedAt = playedAt;
  r.team = team;
  r.format = "T20";
  r.target = 50;
  r.result = score >= 50 ? "Won" : "Lost";
  r.margin = score >= 50 ? "8 wkts" : "9 runs";
  // Balls 5 and 10 are wickets and the other ten score a tenth each: 30 gives ten balls of 3, so
  // 30 for 2, and 35 would also give 30.
  for (int b = 1; b <= 12; ++b) {
    BallRow row;
    row.ball = b;
    row.contact = b % 5 == 0 ? "bowled" : "four";
    row.wicket = b % 5 == 0;
    row.runs = row.wicket ? 0 : score / 10;
    r.score += row.runs;
    row.score = r.score;
    r.wickets += row.wicket ? 1 : 0;
    row.wickets = r.wickets;
    // Counted after this ball's wicket, so the row of ball 5 already carries batsman 2.
    row.batsman = 1 + r.wickets;
    row.batsmanName = "Batsman " + std::to_string(row.batsman);
    row.commentary = "ball " + std::to_string(b);
    r.rows.push_back(row);
  }
  r.balls = 12;
  return r;
}

TEST(PastInningsWindow, TheOlderInningsPickedWithTheMouseShowsItsLineAndCharts) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;
  test::TempFolder folder;
  {
    // The store lives only in this block, so it is flushed and destroyed before the game starts on
    // the same folder.
    SqlitePrefsStore store(folder.path(), nullptr);
    // The times lie 90000 seconds, or 25 hours, apart, which settles which innings is the older.
    store.innings().AddInnings(Innings("Older Owls", 30, 1700000000));
    store.innings().AddInnings(Innings("Newer Newts", 60, 1700090000));
    ASSERT_TRUE(store.Flush());
  }
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--data-dir", folder.path(), "--seed", "7", "--width", "360", "--height", "640",
                          "--quit-after", "120", "--log", folder / "device.log"},
                         folder / "layout.txt", folder / "output.txt"));
  // Reads both files when called, so a failure message holds what the game had written by then.
  auto output = [&] {
    return test::TempFolder::ReadFile(folder / "output.txt") + test::TempFolder::ReadFile(folder / "device.log");
  };
  auto clickUntil = [&](const std::string& id, auto ready) { return game.ClickUntil(hand, id, ready, 60.0); };
  ASSERT_TRUE(clickUntil("recordsButton", [](const Layout& l) { return l.Has("pastInningsButton"); }))
      << "Records never came up\n"
      << output();
  auto newest = clickUntil("pastInningsButton", [](const Layout& l) {
    return l.Has("inningsHeading") && l.widgets.at("inningsHeading").text.rfind("Newer Newts", 0) == 0;
  });
  ASSERT_TRUE(newest) << "the screen did not open on the newest innings\n" << output();
  auto open = clickUntil("inningsList", [](const Layout& l) { return !OptionOf(l, "Older Owls").empty(); });
  ASSERT_TRUE(open) << "the list did not open with the older innings\n" << output();
  // The click takes its place from the layout that showed the list open; the wait above ensures
  // the option is in it.
  hand.Click(open->OnScreen(OptionOf(*open, "Older Owls")));
  auto older = game.WaitFor([](const Layout& l) {
    return l.Has("inningsHeading") && l.widgets.at("inningsHeading").text.rfind("Older Owls, T20: 30 for 2", 0) == 0;
  });
  ASSERT_TRUE(older) << "the older innings's line never showed\n" << output();
  for (const char* chart : {"inningsWorm", "inningsManhattan"}) {
    ASSERT_TRUE(older->Has(chart)) << chart;
    const auto& area = older->widgets.at(chart);
    // In a layout 360 wide, a chart must be wider than 306.
    EXPECT_GT(area.max.x - area.min.x, older->size.x * 0.85f) << chart << " is narrower than the screen";
    EXPECT_GE(area.max.y - area.min.y, 110.0f) << chart << " is too low to read";
  }
  EXPECT_EQ(game.Stop(), 0) << output();
}

}  // namespace
}  // namespace fc
