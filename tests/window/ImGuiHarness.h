#pragma once

#include <imgui.h>

#include <glm/vec2.hpp>

#include "engine/Ui.h"
#include "platform/window/ImageTextures.h"
#include "platform/window/ScreenPainter.h"
#include "platform/window/UiTheme.h"

namespace fc::test {

/// The screens drawn with ImGui and no graphics at all: frames are built
/// (and thrown away), and the mouse is whatever the test says, so the
/// painter's handling of presses, holds and questions is checked as a
/// person would use them.
class ImGuiHarness {
 public:
  explicit ImGuiHarness(glm::vec2 display = {540.0f, 960.0f}) : display_(display) {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(display.x, display.y);
    theme.Prepare(1.0f, 1.0f);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~ImGuiHarness() { ImGui::DestroyContext(context_); }
  ImGuiHarness(const ImGuiHarness&) = delete;
  ImGuiHarness& operator=(const ImGuiHarness&) = delete;

  /// One frame with the mouse at `at` (window units), the left button as
  /// given, and a gamepad's navigation input held (-1: none).
  void Frame(UiModel& ui, glm::vec2 at, bool down, int padInput = -1) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = ImVec2(at.x, at.y);
    io.MouseDown[0] = down;
    io.BackendFlags |= ImGuiBackendFlags_HasGamepad;
    if (painter.navigating())
      io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
    else
      io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableGamepad;
    if (padInput >= 0) io.NavInputs[padInput] = 1.0f;
    ImGui::NewFrame();
    painter.Draw(ui, display_, clockRuns);
    ImGui::Render();
  }
  /// A press of a gamepad button (ImGuiNavInput_...), the mouse away.
  void Pad(UiModel& ui, int navInput) {
    Frame(ui, {-100.0f, -100.0f}, false, navInput);
    Frame(ui, {-100.0f, -100.0f}, false);
  }
  /// A few frames with the mouse away and up, so every screen has its size.
  void Settle(UiModel& ui) {
    for (int i = 0; i < 3; ++i) Frame(ui, {-100.0f, -100.0f}, false);
  }
  /// The middle of a widget as drawn in the last frame.
  glm::vec2 Centre(const std::string& id) const {
    const auto* a = painter.WhereIs(id);
    return a ? (a->min + a->max) * 0.5f : glm::vec2(-1.0f);
  }
  /// Moves there, presses, lets go.
  void Click(UiModel& ui, glm::vec2 at) {
    Frame(ui, at, false);
    Frame(ui, at, true);
    Frame(ui, at, false);
  }

  bool clockRuns = true;  ///< the game's clock, as the painter is told
  UiTheme theme;
  ImageTextures images;
  ScreenPainter painter{theme, images};

 private:
  ImGuiContext* context_ = nullptr;
  glm::vec2 display_;
};

}  // namespace fc::test
