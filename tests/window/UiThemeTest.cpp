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
    std::string text;
    ImWchar c;
    const char* from;
  };
  const std::string plain(200, 'a');  // a long text (help, records) read many bytes at a time
  const Case cases[] = {
      {"Match 3 \u2713", 0x2713, "DejaVu Sans (a downloaded schedule's tick)"},
      {"\u0905\u0928\u093f\u0932", 0x0905, "FreeSans (a typed Devanagari name)"},
      {"\u1200", 0x1200, "FreeSerif (Ethiopic)"},
      {plain.substr(0, 63) + "\u2605" + plain, 0x2605, "a star ending the first 64 bytes of a long text"},
      {plain.substr(0, 70) + "\u2660" + plain, 0x2660, "a spade in the second 64 bytes"},
      {plain + "\u263A", 0x263A, "a face after the last whole 64 bytes"},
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

// Fonts made ahead, on a worker before any ImGui context, are the ones made
// in place; a window of another size than the one guessed makes them again,
// into the atlas the context shares, and texts asked for after still grow it.
TEST(UiThemeAhead, FontsMadeAheadMatchThoseMadeInPlaceAndAnotherSizeRemakesThem) {
  float inPlace = 0.0f;
  {
    ImGuiContext* context = ImGui::CreateContext();
    UiTheme theme;
    theme.Prepare(1.5f, 1.0f);
    inPlace = theme.font(UiTheme::Font::Large)->FontSize;
    ImGui::DestroyContext(context);
  }
  UiTheme theme;
  theme.PrepareAhead(1.5f, 1.0f);
  ImFontAtlas* atlas = theme.atlas();
  ASSERT_NE(atlas, nullptr);
  ImGuiContext* context = ImGui::CreateContext(atlas);
  ASSERT_EQ(ImGui::GetIO().Fonts, atlas);
  theme.Prepare(1.5f, 1.0f);
  EXPECT_EQ(theme.font(UiTheme::Font::Large)->FontSize, inPlace);
  EXPECT_EQ(ImGui::GetIO().FontDefault, theme.font(UiTheme::Font::Normal)) << "sent to the context";
  EXPECT_EQ(theme.font(UiTheme::Font::Large)->ContainerAtlas, atlas);

  theme.Prepare(3.0f, 1.0f);  // the window came out twice as large
  EXPECT_EQ(theme.font(UiTheme::Font::Large)->FontSize, 2.0f * inPlace);
  EXPECT_EQ(theme.font(UiTheme::Font::Large)->ContainerAtlas, atlas);
  if (theme.usingDejaVu()) {
    theme.Cover("Match 3 \u2713");
    theme.Prepare(3.0f, 1.0f);
    EXPECT_NE(theme.font(UiTheme::Font::Normal)->FindGlyphNoFallback(0x2713), nullptr);
  }
  ImGui::DestroyContext(context);
  theme.Forget();  // the atlas goes after the context that shared it
  EXPECT_EQ(theme.atlas(), nullptr);
}

}  // namespace
}  // namespace fc
