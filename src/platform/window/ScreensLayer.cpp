#include "platform/window/ScreensLayer.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "platform/window/Fingerprint.h"
#include "platform/window/GlApi.h"

namespace fc {

namespace {

// The kept picture holds colours already weighed by their cover (ImGui
// blends the alpha as ONE, ONE_MINUS_SRC_ALPHA), so it is laid over as
// such: the same as drawing the windows there, to the rounding of a byte.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

const char* kFragment = R"(#version 330 core
precision mediump float;
uniform sampler2D uLayer;
out vec4 fragColour;
void main() { fragColour = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
)";

/// The side of the squares the kept picture is laid over in, in pixels.
constexpr int kTile = 16;

}  // namespace

ScreensLayer::~ScreensLayer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

bool ScreensLayer::Ready() {
  if (state_ != State::Unmade) return state_ == State::Made;
  std::string error;
  state_ = program_.Build(kVertex, kFragment, &error) ? State::Made : State::Failed;
  if (state_ == State::Failed) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return true;
}

std::uint64_t ScreensLayer::Look(const ImDrawData& data, glm::ivec2 pixels, float scale) {
  // Every vertex, index and command of the lists.
  Fingerprint h;
  h.Mix(pixels);
  h.Mix(scale);
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList* list = data.CmdLists[i];
    h.Mix(list->VtxBuffer.Data, static_cast<std::size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
    h.Mix(list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      h.Mix(cmd.ClipRect);
      h.Mix(cmd.TextureId);
      h.Mix(cmd.ElemCount);
    }
  }
  return h.value() == 0 ? 1 : h.value();
}

void ScreensLayer::Remake(glm::ivec2 pixels) {
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.x, pixels.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  size_ = pixels;
  kept_ = 0;
}

void ScreensLayer::Keep(ImDrawData& windows, glm::ivec2 pixels) {
  GLint window = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  if (size_ != pixels) Remake(pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, pixels.x, pixels.y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(&windows);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  glViewport(0, 0, pixels.x, pixels.y);

  // The squares the windows' triangles reach into (each within its clip
  // rectangle): only those are laid over the window, so the clear parts of
  // a window around the table cost nothing.
  const int across = (pixels.x + kTile - 1) / kTile, down = (pixels.y + kTile - 1) / kTile;
  tiles_.assign(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);
  const ImVec2 at = windows.DisplayPos, scale = windows.FramebufferScale;
  for (int i = 0; i < windows.CmdListsCount; ++i) {
    const ImDrawList& list = *windows.CmdLists[i];
    for (const ImDrawCmd& cmd : list.CmdBuffer)
      for (unsigned k = 0; k + 2 < cmd.ElemCount; k += 3) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (unsigned c = 0; c < 3; ++c) {
          const ImVec2 p =
              list.VtxBuffer[static_cast<int>(list.IdxBuffer[static_cast<int>(cmd.IdxOffset + k + c)] + cmd.VtxOffset)]
                  .pos;
          x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        x0 = (std::max(x0, cmd.ClipRect.x) - at.x) * scale.x, x1 = (std::min(x1, cmd.ClipRect.z) - at.x) * scale.x;
        y0 = (std::max(y0, cmd.ClipRect.y) - at.y) * scale.y, y1 = (std::min(y1, cmd.ClipRect.w) - at.y) * scale.y;
        if (x0 >= x1 || y0 >= y1) continue;
        const int c0 = std::clamp(static_cast<int>(x0) / kTile, 0, across - 1);
        const int c1 = std::clamp(static_cast<int>(std::ceil(x1)) / kTile, 0, across - 1);
        const int r0 = std::clamp(static_cast<int>(y0) / kTile, 0, down - 1);
        const int r1 = std::clamp(static_cast<int>(std::ceil(y1)) / kTile, 0, down - 1);
        for (int r = r0; r <= r1; ++r)
          std::fill_n(tiles_.begin() + r * across + c0, c1 - c0 + 1, static_cast<unsigned char>(1));
      }
  }
  rects_.clear();
  const float w = static_cast<float>(pixels.x), h = static_cast<float>(pixels.y);
  for (int r = 0; r < down; ++r)
    for (int c = 0; c < across;) {
      if (!tiles_[static_cast<std::size_t>(r * across + c)]) {
        ++c;
        continue;
      }
      const int from = c;
      while (c < across && tiles_[static_cast<std::size_t>(r * across + c)]) ++c;
      // A run of squares, into GL's clip space (its rows run bottom to top).
      const float l = static_cast<float>(from * kTile) / w * 2.0f - 1.0f;
      const float rt = std::min(static_cast<float>(c * kTile), w) / w * 2.0f - 1.0f;
      const float t = 1.0f - static_cast<float>(r * kTile) / h * 2.0f;
      const float d = 1.0f - std::min(static_cast<float>((r + 1) * kTile), h) / h * 2.0f;
      rects_.insert(rects_.end(), {l, d, rt, d, rt, t, l, d, rt, t, l, t});
    }
  corners_ = static_cast<int>(rects_.size() / 2);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rects_.size() * sizeof(float)), rects_.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ScreensLayer::Draw(ImDrawData& data, glm::ivec2 pixels) {
  if (!Ready()) {
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    return;
  }
  under_.clear();
  windows_.clear();
  const ImDrawList* behind = ImGui::GetBackgroundDrawList();
  for (int i = 0; i < data.CmdListsCount; ++i)
    (data.CmdLists[i] == behind ? under_ : windows_).push_back(data.CmdLists[i]);
  ImDrawData part = data;
  part.CmdLists = windows_.data();
  part.CmdListsCount = static_cast<int>(windows_.size());
  const std::uint64_t look = Look(part, pixels, 1.0f);
  if (look != kept_ || size_ != pixels) {
    Keep(part, pixels);
    kept_ = look;
  }
  if (!under_.empty()) {
    part.CmdLists = under_.data();
    part.CmdListsCount = static_cast<int>(under_.size());
    ImGui_ImplOpenGL3_RenderDrawData(&part);
  }
  if (corners_ == 0) return;
  program_.Use();
  glUniform1i(program_.Uniform("uLayer"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, corners_);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
}

}  // namespace fc
