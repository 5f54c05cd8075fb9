/*
 * Drives the help screen through its bound list and reads back which numbered panels are shown and
 * what the caption says, then loads the help texts from disk and holds them against the topic
 * table. The fixture wires list and component together and runs one frame, so each screen test
 * begins from the started state. Panels and page files count from 1, while list values and array
 * indexes count from 0.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "assembly/ControlBindings.h"
#include "screens/DropDownHelp.h"
#include "screens/HelpPages.h"
#include "support/ScreensFixture.h"

namespace fc {
namespace {

class HelpTest : public ::testing::Test {
 protected:
  HelpTest() {
    list = &f.ui().Add("helpTopics", WidgetKind::DropDown);
    // A leftover option set before the first frame: had the topics been appended to the list, it
    // would hold 17 entries and begin with this one.
    list->options = {"stale"};
    help = &f.scene().CreateObject("help").Attach<DropDownHelp>();
    help->dropdown = list;
    BindControls({ListRow(*list, *help, "DropDownHelp.DropdownItemSelected")});
    f.Frames(1);
  }
  // The pages shown, as "1" or "1,16".
  std::string ShownPages() {
    std::string out;
    for (int n = 1; n <= 16; ++n)
      if (f.W("helpPanel" + std::to_string(n)).shown) out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
  }
  test::ScreensFixture f;
  Widget* list = nullptr;
  DropDownHelp* help = nullptr;
};

TEST_F(HelpTest, StartsOnTheFirstPageWithTheSixteenTopics) {
  EXPECT_EQ(ShownPages(), "1");
  ASSERT_EQ(list->options.size(), 16u);
  EXPECT_EQ(list->options.front(), "Game Objective");
  EXPECT_EQ(list->options.back(), "Contact Us / About the Developers");
  EXPECT_EQ(f.W("helpDropDown").text, "Game Objective");
}

// The caption names the topic on show; an index outside the table leaves
// the page and the caption as they were.
TEST_F(HelpTest, ChoosingATopicShowsOnlyItsPageAndNamesIt) {
  struct Case {
    int item;
    std::string shown;
    std::string caption;
  };
  const std::string eighth = "How to Achieve the Target";
  // One screen serves all the rows, so their order matters: item 7 puts up page 8, and 16 (the
  // first index past 0 to 15), -1 and 99 must then leave it there.
  for (const Case& c : {Case{15, "16", "Contact Us / About the Developers"}, Case{0, "1", "Game Objective"},
                        Case{7, "8", eighth}, Case{16, "8", eighth}, Case{-1, "8", eighth}, Case{99, "8", eighth}}) {
    SCOPED_TRACE(c.item);
    list->SetValue(c.item);
    EXPECT_EQ(ShownPages(), c.shown);
    EXPECT_EQ(f.W("helpDropDown").text, c.caption);
  }
}

TEST(HelpPages, EveryPageLoadsAndStartsWithItsTopicTitle) {
  const auto pages = HelpPages::Load(std::string(FC_SOURCE_DIR) + "/data/help");
  for (int i = 0; i < HelpPages::kCount; ++i) {
    const std::string& page = pages[static_cast<std::size_t>(i)];
    SCOPED_TRACE(HelpPages::FileName(i + 1));
    std::istringstream in(page);
    std::string title;
    std::getline(in, title);
    EXPECT_EQ(title, DropDownHelp::Topics()[static_cast<std::size_t>(i)].text);
    // A second stream reads from the top again, so the title's words count towards the 80 to 250.
    std::istringstream words(page);
    int count = 0;
    for (std::string w; words >> w;) ++count;
    EXPECT_GE(count, 80);
    EXPECT_LE(count, 250);
  }
}

TEST(HelpPages, AMissingFileGivesAPageThatSaysSo) {
  const auto pages = HelpPages::Load("/nonexistent/help");
  // Index 2 is the third page, hence 03.txt.
  EXPECT_NE(pages[2].find("03.txt"), std::string::npos);
  EXPECT_NE(pages[2].find("could not be loaded"), std::string::npos);
}

}  // namespace
}  // namespace fc
