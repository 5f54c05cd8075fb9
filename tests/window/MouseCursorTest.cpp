// The pointer's shape on a real X server: the one ImGui asks for, hidden
// while ImGui draws its own or wants none, and shown again after.
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/MouseCursor.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

TEST(MouseCursor, FollowsTheShapeAskedForAndHidesAndShowsAgain) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << "no X server: " << why;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("pointer", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    MouseCursor cursor;
    cursor.Make();
    ASSERT_NE(cursor.shape(ImGuiMouseCursor_Arrow), nullptr);
    struct Step {
      ImGuiMouseCursor wanted;
      bool drawnByImGui;
      bool shown;
      ImGuiMouseCursor expected;  // the shape set while shown
    };
    const std::vector<Step> steps = {
        {ImGuiMouseCursor_Arrow, false, true, ImGuiMouseCursor_Arrow},
        {ImGuiMouseCursor_TextInput, false, true, ImGuiMouseCursor_TextInput},
        {ImGuiMouseCursor_TextInput, false, true, ImGuiMouseCursor_TextInput},  // asked again: kept
        {ImGuiMouseCursor_None, false, false, ImGuiMouseCursor_TextInput},
        {ImGuiMouseCursor_TextInput, false, true, ImGuiMouseCursor_TextInput},  // back after hiding
        {ImGuiMouseCursor_Hand, true, false, ImGuiMouseCursor_TextInput},       // ImGui draws it
        {ImGuiMouseCursor_Hand, false, true, ImGuiMouseCursor_Hand},
        {ImGuiMouseCursor_COUNT, false, true, ImGuiMouseCursor_Arrow},  // no such shape: the arrow
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      cursor.Show(s.wanted, s.drawnByImGui);
      EXPECT_EQ(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE, s.shown) << "step " << i;
      if (s.shown) {
        EXPECT_EQ(SDL_GetCursor(), cursor.shape(s.expected)) << "step " << i;
      }
    }
    cursor.Free();
    EXPECT_EQ(cursor.shape(ImGuiMouseCursor_Arrow), nullptr);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace fc
