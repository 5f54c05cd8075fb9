/*
 * Checks the two feed records without a network or a screen: which members they read, in what
 * order, and what Map makes of a body. Fields() pairs each member name with a pointer to the
 * string it fills, so the tests can list the names and also write through the pointers to prefill
 * a record before mapping.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/Data.h"
#include "online/DataTeamIndex.h"

namespace fc {
namespace {

std::vector<std::string> Members(std::vector<JsonTextField> fields) {
  std::vector<std::string> out;
  for (auto& f : fields) out.push_back(f.member);
  return out;
}

TEST(FeedRecords, FieldsComeInTheDeclaredOrderUnderTheirWireNames) {
  Data data;
  const auto teamMembers = Members(data.Fields());
  // 96 is 8 names plus 8 x 11 batsmen, which follow team by team. Batsman n of team k is at 8 + (k
  // - 1) * 11 + (n - 1), so Bat11T8 is at 8 + 77 + 10 = 95.
  ASSERT_EQ(teamMembers.size(), 96u);
  EXPECT_EQ(teamMembers[0], "Team1");
  EXPECT_EQ(teamMembers[7], "Team8");
  EXPECT_EQ(teamMembers[8], "Bat1T1");
  EXPECT_EQ(teamMembers[18], "Bat11T1");
  EXPECT_EQ(teamMembers[19], "Bat1T2");
  EXPECT_EQ(teamMembers[95], "Bat11T8");
  ASSERT_TRUE(data.Map(R"({"Bat3T5": "third of five", "Bat11T8": "last"})"));
  EXPECT_EQ(data.bat(3, 5), "third of five");
  EXPECT_EQ(data.bat(11, 8), "last");

  DataTeamIndex index;
  EXPECT_EQ(Members(index.Fields()),
            (std::vector<std::string>{"Match1", "Match2", "Match3", "Match4", "Match5", "Match6", "Index0", "Index1",
                                      "Index2", "Index3", "Index4", "Index5", "Index6", "Schedule1", "Schedule2",
                                      "Schedule3", "Schedule4", "Schedule5", "Schedule6"}));
}

// Only a JSON object maps; a body that is not one leaves the record as it
// was, every field included.
TEST(FeedRecords, ABodyThatIsNotAnObjectChangesNothing) {
  for (const char* body : {"", "<html>500</html>", "[\"Team1\"]", "\"Team1\"", "null", "42", R"({"Team1": "cut)",
                           R"({"Team1": "a"} trailing)"}) {
    SCOPED_TRACE(body);
    Data data;
    // The Fields() entries are temporary, but their pointers lead into data, so this changes the
    // record itself.
    for (auto& f : data.Fields()) *f.field = "before";
    EXPECT_FALSE(data.Map(body));
    for (auto& f : data.Fields()) EXPECT_EQ(*f.field, "before") << f.member;
  }
}

TEST(FeedRecords, MembersMapByExactNameAndOnlyAsStrings) {
  // Of two members with the same name the later one counts. The escaped surrogate pair must come
  // out as one four-byte UTF-8 character.
  struct Case {
    const char* body;
    const char* team1;  ///< what Team1 holds after the mapping
  } cases[] = {
      {R"({"Team1": "Herons"})", "Herons"},
      {R"({"team1": "Herons"})", ""},  // the name's case counts
      {R"({"Team1 ": "Herons"})", ""},
      {R"({"Team1": 7})", ""},  // not a string: as missing
      {R"({"Team1": null})", ""},
      {R"({"Team1": ["Herons"]})", ""},
      {R"({"Team1": {"name": "Herons"}})", ""},
      {R"({"Team1": true})", ""},
      {R"({"Team1": "first", "Team1": "second"})", "second"},
      {R"({"Team1": "K\u00e4stner \ud83c\udfcf"})", "K\xc3\xa4stner \xf0\x9f\x8f\x8f"},
      {R"({"Other": "x"})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Data data;
    // Prefilled so that an empty field afterwards proves that Map emptied it.
    for (auto& f : data.Fields()) *f.field = "before";
    ASSERT_TRUE(data.Map(c.body));
    EXPECT_EQ(data.team(1), c.team1);
    EXPECT_EQ(data.team(2), "") << "a missing member empties its field";
  }
}

}  // namespace
}  // namespace fc
