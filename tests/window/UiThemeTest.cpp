// The screens' fonts draw what feeds and players type: each character from
// the first font of the row that has it, never "?" for one a font of the
// machine has.
#include <string>

#include <imgui.h>

#include <gtest/gtest.h>

#include "platform/window/UiTheme.h"

namespace fc {
namespace {

class UiThemeTest : public testing::Test {
 protected:
  UiThemeTest() { context_ = ImGui::CreateContext(); }
  ~UiThemeTest() override { ImGui::DestroyContext(context_); }
  bool Has(const UiTheme& theme, UiTheme::Font f, ImWchar c) {
    return theme.font(f)->FindGlyphNoFallback(c) != nullptr;
  }
  ImGuiContext* context_ = nullptr;
};

TEST_F(UiThemeTest, CharactersTheTextsUseComeFromTheFirstFontThatHasThem) {
  UiTheme theme;
  theme.Prepare(1.0f, 1.0f);
  if (!theme.usingDejaVu()) GTEST_SKIP() << "DejaVu Sans is not installed";
  struct Case {
    const char* text;
    ImWchar c;
    const char* from;
  };
  const Case cases[] = {
      {"Match 3 \u2713", 0x2713, "DejaVu Sans (a downloaded schedule's tick)"},
      {"\u0905\u0928\u093f\u0932", 0x0905, "FreeSans (a typed Devanagari name)"},
      {"\u1200", 0x1200, "FreeSerif (Ethiopic)"},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(Has(theme, UiTheme::Font::Normal, c.c)) << c.from << ": not before it is asked for";
  for (const Case& c : cases) theme.Cover(c.text);
  theme.Prepare(1.0f, 1.0f);
  for (const Case& c : cases)
    for (UiTheme::Font f : {UiTheme::Font::Small, UiTheme::Font::Normal, UiTheme::Font::Large, UiTheme::Font::Huge})
      EXPECT_TRUE(Has(theme, f, c.c)) << c.from << ", size " << static_cast<int>(f);
  EXPECT_TRUE(Has(theme, UiTheme::Font::Normal, U'A')) << "the base set stays";
}

}  // namespace
}  // namespace fc
