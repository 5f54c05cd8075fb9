/*
 * Fills the help list from a fixed topic table and turns a chosen row into one visible page. The
 * first frame goes through the same selection method as later choices, so the opening page is
 * picked by the same rule.
 */
#include "screens/DropDownHelp.h"

#include <cstddef>

#include "screens/UIManager.h"

namespace fc {

const std::array<DropDownHelp::Topic, 16>& DropDownHelp::Topics() {
  static const std::array<Topic, 16> topics = {{
      {"Game Objective", 1},
      {"Game Play", 2},
      {"Game Controls", 3},
      {"Create Teams", 4},
      {"Load Preset Teams", 5},
      {"Game Formats", 6},
      {"Types of Targets", 7},
      {"How to Achieve the Target", 8},
      {"Scoring", 9},
      {"Power Play", 10},
      {"Losing Wickets", 11},
      {"Score Card", 12},
      {"Career Statistics and High Scores", 13},
      {"Advanced Level", 14},
      {"What's New", 15},
      {"Contact Us / About the Developers", 16},
  }};
  return topics;
}

void DropDownHelp::OnFirstFrame() {
  Widget& list = *dropdown;
  // Item i must be table row i; options left over from before would shift each choice onto another
  // topic's page.
  list.options.clear();
  for (const Topic& t : Topics()) list.options.emplace_back(t.text);
  DropdownItemSelected(list);
  listening_ = true;  // the control table passes the list's choices on from here
  UIManager::instance(scene()).UpdateHelpDropDown(Topics()[0].text);
}

void DropDownHelp::DropdownItemSelected(Widget& list) {
  const int item = list.value();
  if (item < 0 || static_cast<std::size_t>(item) >= Topics().size()) return;
  const Topic& topic = Topics()[static_cast<std::size_t>(item)];
  UIManager& ui = UIManager::instance(scene());
  // Items count from 0 and pages from 1: item 3 is "Create Teams" with page 4, so panel 4 is shown
  // and the other panels are hidden.
  for (int n = 1; n <= static_cast<int>(Topics().size()); ++n) ui.ShowHelpPanel(n, n == topic.page);
  // The caption names the topic on show.
  ui.UpdateHelpDropDown(topic.text);
}

}  // namespace fc
