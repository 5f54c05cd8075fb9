// Names of any length reach the game by three ways: the team feed, the
// editor's fields and texts saved in the store (by an older version, or by
// hand). Each keeps at most the name cap, counted in characters, and never
// cuts a character of several bytes in half.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/NameCap.h"
#include "online/Data.h"
#include "prefs/Keys.h"
#include "teams/GameFixture.h"

namespace fc::test {
namespace {

std::string Times(const std::string& s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

/// The name as the game keeps it after entering by one way.
using Entry = std::function<std::string(const std::string& name)>;

std::string ByFeed(const std::string& name) {
  Data d;
  EXPECT_TRUE(d.Map(R"({"Team1": ")" + name + R"(", "Bat4T2": ")" + name + R"("})"));
  EXPECT_EQ(d.bat(4, 2), d.team(1)) << "every field of the record is cut alike";
  return d.team(1);
}

std::string ByEditor(const std::string& name) {
  GameFixture f;
  DDEditTeamHandler::teamNo(f.scene()) = "3";
  EXPECT_TRUE(f.ui().Type(f.W("inputEditTeam"), name));
  f.game().EditTeam();
  return f.prefs.GetString(keys::Team(3));
}

std::string ByStore(const std::string& name) {
  GameFixture f;
  f.prefs.SetString(keys::Team(5), name);
  f.prefs.SetString(keys::BatTeam(1, 5), name);
  DDEditTeamHandler::teamNo(f.scene()) = "5";
  f.game().LoadTeam();
  EXPECT_EQ(f.match().rightBatName, f.W("myTeam").text) << "a batsman's name is cut like the team's";
  return f.W("myTeam").text;
}

TEST(HugeName, EveryWayInKeepsAtMostTheCapInWholeCharacters) {
  const std::size_t cap = kNameMaxChars;
  const std::string a39 = Times("a", cap - 1);
  const struct {
    const char* what;
    std::string name, kept;
  } cases[] = {
      {"empty", "", ""},
      {"a preset-sized name", "Harbour Hawks", "Harbour Hawks"},
      {"exactly the cap", Times("b", cap), Times("b", cap)},
      {"a million characters", Times("W", 1000000), Times("W", cap)},
      {"two bytes at the boundary",
       a39 + "\xC3\xA9"
             "x",
       a39 + "\xC3\xA9"},
      {"three-byte characters only", Times("\xE2\x82\xAC", cap + 5), Times("\xE2\x82\xAC", cap)},
      {"four bytes at the boundary",
       a39 + "\xF0\x9F\x8F\x8F"
             "b",
       a39 + "\xF0\x9F\x8F\x8F"},
      {"four bytes just past it", Times("c", cap) + "\xF0\x9F\x8F\x8F", Times("c", cap)},
  };
  const struct {
    const char* way;
    Entry enter;
  } ways[] = {{"feed", ByFeed}, {"editor", ByEditor}, {"store", ByStore}};
  for (const auto& way : ways)
    for (const auto& c : cases) EXPECT_EQ(way.enter(c.name), c.kept) << way.way << ": " << c.what;
}

}  // namespace
}  // namespace fc::test
