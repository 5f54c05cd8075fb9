#include <string>

#include <gtest/gtest.h>

#include "assembly/TableLoader.h"
#include "engine/Look.h"
#include "engine/ValuePalette.h"
#include "platform/window/CapMarks.h"
#include "platform/window/TableView.h"
#include "platform/window/UiLayout.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

// At a phone's 360×640 the marks on the shipped table read: their figures
// stand at least 12 px tall even with the table in the least room a phone
// gives it (85 % of the width, 55 % of the height), as the renderer projects them.
TEST(CapMarksTest, MarksAreTwelvePixelsTallOnAPhone) {
  test::SceneFixture f;
  std::string error;
  ASSERT_TRUE(
      TableLoader().LoadFile(f.scene(), TableLoader::PathFor(FC_SOURCE_DIR "/data", "default"), nullptr, &error))
      << error;
  const glm::vec2 display(360.0f, 640.0f);
  TableArea least;
  least.min = {0.075f, 0.2f};
  least.max = {0.925f, 0.75f};
  TableView view;
  FrameView frame;
  view.Build(f.scene(), display.x / display.y, least, frame);
  ASSERT_GE(frame.marks.size(), 10u) << "every target's mark is drawn";
  for (const CapMark& m : frame.marks) {
    SCOPED_TRACE(m.text);
    const float pixels = CapMarks::FontPixels(m, frame, display, UiLayout::Scale(display));
    EXPECT_GE(pixels * CapMarks::kFigureHeight, 12.0f);
    // A mark with a value is on a cap of its value's colour.
    if (const ValuePalette::Row* row = ValuePalette::Find(m.text); row && m.text != "Out") {
      EXPECT_EQ(m.capColour, glm::vec4(row->colour.r, row->colour.g, row->colour.b, 1.0f));
    }
  }
}

}  // namespace
}  // namespace fc
