// Journeys to the past innings: played innings are read back from the
// store, in a later run, on the screen the records lead to.

#include <memory>

#include "engine/InningsCharts.h"
#include "journeys/JourneyTable.h"

namespace fc::test {

namespace {

/// What a run printed, for the store's check after it.
using Printed = std::shared_ptr<std::vector<std::string>>;

std::string PrintedOf(const Printed& printed, const std::string& id) {
  for (const std::string& line : *printed)
    if (line.rfind(id + "=", 0) == 0) return Value(line);
  return "<not printed>";
}

/// The store's innings, read only (the store hands its book out for writing too).
const InningsBook& Book(const PrefsStore& store) { return const_cast<PrefsStore&>(store).innings(); }

/// The screen shows the innings `row` of the list (0: the newest) as the
/// store keeps it: its list row, its line and both charts.
bool ShowsWhatTheStoreHolds(const PrefsStore& store, const Printed& printed, std::size_t row, std::size_t innings) {
  const std::vector<InningsRecord> kept = Book(store).Innings();
  if (kept.size() != innings) return ADD_FAILURE() << kept.size() << " innings kept", false;
  const auto r = Book(store).ReadInnings(kept[row].id);
  if (!r || r->rows.empty()) return ADD_FAILURE() << "no balls kept", false;
  const InningsCharts charts = InningsCharts::Of(r->rows, r->target);
  EXPECT_EQ(PrintedOf(printed, "inningsWorm"), charts.WormText());
  EXPECT_EQ(PrintedOf(printed, "inningsManhattan"), charts.ManhattanText());
  const std::string score = std::to_string(r->score) + "/" + std::to_string(r->wickets);
  const std::string listed = PrintedOf(printed, "inningsList");
  for (const std::string& part : {r->team, std::string("  T20  "), score, r->result})
    EXPECT_NE(listed.find(part), std::string::npos) << part << " missing from " << listed;
  const std::string heading = PrintedOf(printed, "inningsHeading");
  EXPECT_EQ(heading.rfind(r->team + ", T20: " + std::to_string(r->score) + " for " + std::to_string(r->wickets) +
                              " in " + std::to_string(r->balls) + " balls, chasing " + std::to_string(r->target),
                          0),
            0u)
      << heading;
  return true;
}

Launch ReadBack(std::vector<Step> steps, std::size_t row, std::size_t innings) {
  auto printed = std::make_shared<std::vector<std::string>>();
  return {std::move(steps),
          RunEnd::Quit,
          {Holds("the screen shows the innings the store keeps",
                 [printed, row, innings](const PrefsStore& s) {
                   return ShowsWhatTheStoreHolds(s, printed, row, innings);
                 })},
          {},
          [printed](const std::vector<std::string>& lines) { *printed = lines; }};
}

}  // namespace

std::vector<Journey> InningsJourneys() {
  const std::vector<Step> open = {"click recordsButton", "click pastInningsButton", "frames 1"};
  auto then = [&open](std::vector<Step> more) {
    std::vector<Step> steps = open;
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
  };
  return {
      // Before any innings the screen says so, and shows no story.
      {"the past innings screen says when none is kept",
       {{then({Show("inningsEmpty", "No innings played yet: play one and its story is kept here."),
               Show("inningsStory", "hidden"), "click inningsBackButton", Show("recordsScreen", "shown")})}}},
      // Two innings in two runs; the second run opens the screen on the
      // newest, then the player picks the older one.
      {"past innings are listed from the store and show their story",
       {{{"choose teamSelectList 2", "choose formatSelectList 1", PlayInnings("T20")}},
        {{"choose teamSelectList 3", "choose formatSelectList 1", PlayInnings("T20"), "click restartButton",
          "click recordsButton", "click pastInningsButton", Print("inningsList"), Print("inningsHeading"),
          Print("inningsWorm"), Print("inningsManhattan")},
         RunEnd::Quit,
         {Holds("two innings kept", [](const PrefsStore& s) { return Book(s).Innings().size() == 2; })}},
        ReadBack(then({"choose inningsList 1", Print("inningsList"), Print("inningsHeading"), Print("inningsWorm"),
                       Print("inningsManhattan"), Show("inningsStory", "shown")}),
                 1, 2)}},
  };
}

}  // namespace fc::test
