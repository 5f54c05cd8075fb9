/*
 * Splits a frame's ImGui draw lists into the background list and the windows, keeps the windows as
 * a picture in an offscreen texture, and blends that picture over the bound framebuffer. `Part`
 * sorts and fingerprints the lists, `Prepare` redraws the texture if the windows' fingerprint
 * moved, and `Lay` draws the background list and then the texture's squares, so they run in that
 * order within a frame. `Draw` does it all in one go. Copies of the last drawn lists tell which
 * squares changed, and a `kept_` of 0 stands for having no usable picture.
 */
#include "platform/window/ScreensLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "platform/window/Fingerprint.h"
#include "platform/window/GlApi.h"

namespace fc {

namespace {

// The kept picture holds colours already weighed by their cover (ImGui
// blends the alpha as ONE, ONE_MINUS_SRC_ALPHA), so it is laid over as
// such: the same as drawing the windows there, to the rounding of a byte.
const char* kFragment = R"(#version 330 core
precision mediump float;
uniform sampler2D uLayer;
out vec4 fragColour;
void main() { fragColour = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
)";

}  // namespace

// Both names stay 0 until the first `Remake`, so a layer that kept no picture makes no GL call
// here.
ScreensLayer::~ScreensLayer() {
  if (texture_) glDeleteTextures(1, &texture_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

bool ScreensLayer::Ready() {
  // The first outcome is remembered, good or bad, so a program that failed to build is not
  // compiled again every frame.
  if (state_ != State::Unmade) return state_ == State::Made;
  std::string error;
  state_ = program_.Build(PixelRects::kVertexSource, kFragment, &error) ? State::Made : State::Failed;
  if (state_ == State::Failed) return false;
  squares_.Make();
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
  // 0 is reserved: `Forget` and `Remake` set `kept_` to 0 to say there is no picture, and a real
  // fingerprint of 0 would be mistaken for that.
  return h.value() == 0 ? 1 : h.value();
}

void ScreensLayer::Remake(glm::ivec2 pixels) {
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Passing no data gives the texture storage of the new size with undefined contents, so the
  // whole picture has to be cleared and drawn afterwards.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.x, pixels.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and without them the texture would be incomplete
  // and could not be read.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  size_ = pixels;
  kept_ = 0;
}

void ScreensLayer::Keep(ImDrawData& windows, glm::ivec2 pixels, const TileMask* only) {
  // Asked before `Remake`, which leaves its own framebuffer bound; asked later, the window's
  // binding would be lost.
  GLint window = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  if (size_ != pixels) {
    Remake(pixels);
    // A freshly allocated texture holds nothing to build on, so the partial redraw becomes a full
    // one.
    only = nullptr;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, pixels.x, pixels.y);
  // Clear to zero colour and zero alpha: laid over with ONE, ONE_MINUS_SRC_ALPHA, such a pixel
  // leaves the table beneath as it was.
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  if (only) {
    // Only where the windows changed: the rest of the picture holds.
    only->Rects(clipRuns_);
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& q : clipRuns_) {
      // The rectangles count from the top-left, while GL's scissor counts from the bottom-left. In
      // a 600 pixel high window a rectangle at y 100, 50 high, gets the scissor y 600 - 100 - 50 =
      // 450.
      glScissor(q.x, pixels.y - q.y - q.w, q.z, q.w);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    if (!clipRuns_.empty()) DrawWithin(windows, clipRuns_);
  } else {
    // glClear obeys the scissor, so one left on by earlier drawing would leave old pixels in the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(&windows);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  glViewport(0, 0, pixels.x, pixels.y);
  // Only the squares the windows reach are laid over the window, so the
  // clear parts of a window around the table cost nothing.
  tiles_.Reset(pixels);
  // Taken from all the windows' triangles even after a partial redraw, as `Lay` needs every
  // covered square and not just the changed ones.
  MarkTriangles(windows, tiles_);
}

namespace {

/// Marks the squares of the triangle a-b-c within `clip` (display units).
void MarkTriangle(ImVec2 a, ImVec2 b, ImVec2 c, const float* clip, ImVec2 at, ImVec2 scale, TileMask& mask) {
  // The triangle's bounding box, cut to the clip rectangle, goes from display units to framebuffer
  // pixels. With `at` 0 and scale 2, a triangle from x 10 to 30 clipped to 15 to 25 marks pixels
  // 30 to 50. The box may take in squares the triangle itself misses, which costs some drawing but
  // loses nothing.
  const float x0 = (std::max(std::min({a.x, b.x, c.x}), clip[0]) - at.x) * scale.x;
  const float y0 = (std::max(std::min({a.y, b.y, c.y}), clip[1]) - at.y) * scale.y;
  const float x1 = (std::min(std::max({a.x, b.x, c.x}), clip[2]) - at.x) * scale.x;
  const float y1 = (std::min(std::max({a.y, b.y, c.y}), clip[3]) - at.y) * scale.y;
  mask.Mark({x0, y0}, {x1, y1});
}

// An index counts from the command's own `VtxOffset`, so both offsets are needed to find the
// vertex in the list's shared buffer.
const ImDrawVert& Vertex(const ImDrawList& list, const ImDrawCmd& cmd, unsigned k) {
  return list.VtxBuffer[static_cast<int>(list.IdxBuffer[static_cast<int>(cmd.IdxOffset + k)] + cmd.VtxOffset)];
}

}  // namespace

void ScreensLayer::MarkTriangles(const ImDrawData& data, TileMask& mask) {
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    // The test `k + 2 < ElemCount` also holds for a command without elements, such as a callback:
    // nothing is marked, and no unsigned subtraction can wrap.
    for (const ImDrawCmd& cmd : list.CmdBuffer)
      for (unsigned k = 0; k + 2 < cmd.ElemCount; k += 3)
        MarkTriangle(Vertex(list, cmd, k).pos, Vertex(list, cmd, k + 1).pos, Vertex(list, cmd, k + 2).pos,
                     &cmd.ClipRect.x, data.DisplayPos, data.FramebufferScale, mask);
  }
}

// Lists are paired by position, then commands, then triangles. A list that moved to another
// position is thus compared with a different one, which marks more squares than needed but misses
// no change.
void ScreensLayer::MarkChanges(const std::vector<ImDrawList*>& lists, const ImDrawData& frame,
                               std::vector<KeptList>& kept, TileMask& mask) {
  const ImVec2 at = frame.DisplayPos, scale = frame.FramebufferScale;
  auto keptVertex = [](const KeptList& k, const KeptList::Command& c, unsigned e) {
    ImDrawVert v;
    // The vertices are kept as plain bytes, so one is copied out into a real ImDrawVert rather
    // than read through a cast pointer. The index and `vertexAt` count vertices, hence the
    // multiplication.
    std::memcpy(&v, k.vertices.data() + (k.indices[c.indexAt + e] + c.vertexAt) * sizeof(ImDrawVert), sizeof v);
    return v;
  };
  auto markKept = [&](const KeptList& k, const KeptList::Command& c, unsigned from) {
    for (unsigned e = from; e + 2 < c.elements; e += 3)
      MarkTriangle(keptVertex(k, c, e).pos, keptVertex(k, c, e + 1).pos, keptVertex(k, c, e + 2).pos, c.clip, at, scale,
                   mask);
  };
  auto markNew = [&](const ImDrawList& l, const ImDrawCmd& c, unsigned from) {
    for (unsigned e = from; e + 2 < c.ElemCount; e += 3)
      MarkTriangle(Vertex(l, c, e).pos, Vertex(l, c, e + 1).pos, Vertex(l, c, e + 2).pos, &c.ClipRect.x, at, scale,
                   mask);
  };
  // Runs to the longer of the two, so a list that has just appeared or gone is still marked, with
  // `was` or `now` null.
  for (std::size_t i = 0; i < std::max(lists.size(), kept.size()); ++i) {
    const ImDrawList* now = i < lists.size() ? lists[i] : nullptr;
    const KeptList* was = i < kept.size() ? &kept[i] : nullptr;
    bool sameCommands = now && was && static_cast<std::size_t>(now->CmdBuffer.Size) == was->commands.size();
    for (int c = 0; sameCommands && c < now->CmdBuffer.Size; ++c) {
      const ImDrawCmd& n = now->CmdBuffer[c];
      const KeptList::Command& w = was->commands[static_cast<std::size_t>(c)];
      // The element count is left out on purpose: a command that merely grew or shrank is compared
      // triangle by triangle below. A command with a callback counts as different, since its
      // effect cannot be read from the vertices.
      sameCommands = std::memcmp(&n.ClipRect.x, w.clip, sizeof w.clip) == 0 && n.TextureId == w.texture &&
                     n.IdxOffset == w.indexAt && n.VtxOffset == w.vertexAt && !n.UserCallback;
    }
    if (!sameCommands) {
      // Another shape of list: all of it, where it is and where it was.
      if (now)
        for (const ImDrawCmd& c : now->CmdBuffer) markNew(*now, c, 0);
      if (was)
        for (const KeptList::Command& c : was->commands) markKept(*was, c, 0);
      continue;
    }
    for (int c = 0; c < now->CmdBuffer.Size; ++c) {
      const ImDrawCmd& n = now->CmdBuffer[c];
      const KeptList::Command& w = was->commands[static_cast<std::size_t>(c)];
      // Rounded down to whole triangles: with 12 elements now and 9 before, the first 9 are
      // compared and the last 3 are marked as new.
      const unsigned common = std::min(n.ElemCount, w.elements) / 3 * 3;
      for (unsigned e = 0; e < common; e += 3) {
        bool same = true;
        for (unsigned v = 0; same && v < 3; ++v) {
          const ImDrawVert a = keptVertex(*was, w, e + v);
          // Compares the vertices' position, texture coordinates and colour, not their index
          // numbers, so vertices merely renumbered in the buffer mark nothing.
          same = std::memcmp(&a, &Vertex(*now, n, e + v), sizeof a) == 0;
        }
        if (same) continue;
        MarkTriangle(Vertex(*now, n, e).pos, Vertex(*now, n, e + 1).pos, Vertex(*now, n, e + 2).pos, &n.ClipRect.x, at,
                     scale, mask);
        // The old place is marked too, or a letter that moved would leave its former image behind
        // in the picture.
        MarkTriangle(keptVertex(*was, w, e).pos, keptVertex(*was, w, e + 1).pos, keptVertex(*was, w, e + 2).pos, w.clip,
                     at, scale, mask);
      }
      // At most one of these two has anything left, as `common` reaches the end of the shorter
      // command.
      markNew(*now, n, common);
      markKept(*was, w, common);
    }
  }
  // Done last, since the comparison above still reads the old copy. The contents are copied
  // because ImGui fills the same buffers again in the next frame.
  kept.resize(lists.size());
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const ImDrawList& l = *lists[i];
    KeptList& k = kept[i];
    const auto* bytes = reinterpret_cast<const unsigned char*>(l.VtxBuffer.Data);
    k.vertices.assign(bytes, bytes + static_cast<std::size_t>(l.VtxBuffer.Size) * sizeof(ImDrawVert));
    k.indices.assign(l.IdxBuffer.Data, l.IdxBuffer.Data + l.IdxBuffer.Size);
    k.commands.clear();
    for (const ImDrawCmd& c : l.CmdBuffer)
      k.commands.push_back({{c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w},
                            c.TextureId,
                            c.ElemCount,
                            c.IdxOffset,
                            c.VtxOffset});
  }
}

// The rectangles must not overlap, or translucent triangles would be blended twice where they do.
// Each command goes through all rectangles before the next command starts, which keeps the
// painting order within every pixel.
void ScreensLayer::DrawWithin(ImDrawData& data, const std::vector<glm::ivec4>& runs) {
  // Every command is drawn once a rectangle, its clip rectangle narrowed to
  // it (ImGui sets the scissor from it), all in one call: each call uploads
  // the lists again into the same buffer, and on a software renderer
  // writing a buffer a queued drawing still reads waits for that drawing.
  if (commands_.size() < static_cast<std::size_t>(data.CmdListsCount))
    commands_.resize(static_cast<std::size_t>(data.CmdListsCount));
  const ImVec2 at = data.DisplayPos, scale = data.FramebufferScale;
  for (int i = 0; i < data.CmdListsCount; ++i) {
    ImVector<ImDrawCmd>& mine = commands_[static_cast<std::size_t>(i)];
    ImVector<ImDrawCmd>& theirs = data.CmdLists[i]->CmdBuffer;
    mine.swap(theirs);  // the list's own commands wait in `mine`
    // The swap brought in the narrowed commands of an earlier call; they are dropped here while
    // their memory is used again.
    theirs.resize(0);
    for (const ImDrawCmd& c : mine)
      for (const glm::ivec4& q : runs) {
        ImDrawCmd narrowed = c;
        // Brings the pixel rectangle back to display units before intersecting. With scale 2 and
        // `at` 0, pixels 64 to 96 become 32 to 48, and a clip from 40 to 100 is narrowed to 40 to
        // 48.
        narrowed.ClipRect = ImVec4(std::max(c.ClipRect.x, at.x + static_cast<float>(q.x) / scale.x),
                                   std::max(c.ClipRect.y, at.y + static_cast<float>(q.y) / scale.y),
                                   std::min(c.ClipRect.z, at.x + static_cast<float>(q.x + q.z) / scale.x),
                                   std::min(c.ClipRect.w, at.y + static_cast<float>(q.y + q.w) / scale.y));
        if (narrowed.ClipRect.x < narrowed.ClipRect.z && narrowed.ClipRect.y < narrowed.ClipRect.w)
          theirs.push_back(narrowed);
      }
  }
  ImGui_ImplOpenGL3_RenderDrawData(&data);
  // Gives the lists their own commands back, as the caller's `data` shares them and may be drawn
  // or compared again.
  for (int i = 0; i < data.CmdListsCount; ++i) data.CmdLists[i]->CmdBuffer.swap(commands_[static_cast<std::size_t>(i)]);
}

void ScreensLayer::Draw(ImDrawData& data, glm::ivec2 pixels) {
  if (!Ready()) {
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    return;
  }
  Prepare(data, pixels);
  Lay(nullptr);
}

std::uint64_t ScreensLayer::Part(ImDrawData& data, glm::ivec2 pixels, float scale) {
  under_.clear();
  windows_.clear();
  // ImGui's background list is told apart by its address; the other lists keep their order, which
  // is their stacking order.
  const ImDrawList* behind = ImGui::GetBackgroundDrawList();
  for (int i = 0; i < data.CmdListsCount; ++i)
    (data.CmdLists[i] == behind ? under_ : windows_).push_back(data.CmdLists[i]);
  ImDrawData part = data;
  part.CmdLists = windows_.data();
  part.CmdListsCount = static_cast<int>(windows_.size());
  // The scale is fixed at 1 here so that `windowsLook_` can be compared with `kept_` whatever
  // `scale` the caller passes, which goes into the returned fingerprint alone.
  windowsLook_ = Look(part, pixels, 1.0f);
  part.CmdLists = under_.data();
  part.CmdListsCount = static_cast<int>(under_.size());
  Fingerprint h;
  h.Mix(windowsLook_);
  h.Mix(Look(part, pixels, 1.0f));
  h.Mix(scale);
  parted_ = &data;
  // ImGui hands out the same ImDrawData object frame after frame, so its address alone would not
  // show that the parts are stale.
  partedFrame_ = ImGui::GetFrameCount();
  partedPixels_ = pixels;
  return h.value() == 0 ? 1 : h.value();
}

bool ScreensLayer::Prepare(ImDrawData& data, glm::ivec2 pixels) {
  if (parted_ != &data || partedFrame_ != ImGui::GetFrameCount() || partedPixels_ != pixels) Part(data, pixels, 1.0f);
  parted_ = nullptr;  // a later frame's lists are parted again
  data_ = &data;
  ImDrawData part = data;
  part.CmdLists = windows_.data();
  part.CmdListsCount = static_cast<int>(windows_.size());
  const std::uint64_t look = windowsLook_;
  bool remade = false;
  if (windowsChanged_.pixels() != pixels) {
    windowsChanged_.Reset(pixels);
    underChanged_.Reset(pixels);
    // With the old lists gone, everything in the new size counts as changed.
    keptWindows_.clear();
    keptUnder_.clear();
  }
  windowsChanged_.Clear();
  if (look != kept_ || size_ != pixels) {
    const bool whole = size_ != pixels || kept_ == 0;
    // Runs even when the whole picture is redrawn, because it also refreshes `keptWindows_` for
    // the next comparison. When the fingerprint is unchanged it can be skipped, as the kept lists
    // still match.
    MarkChanges(windows_, data, keptWindows_, windowsChanged_);
    if (whole) windowsChanged_.MarkAll();
    Keep(part, pixels, whole ? nullptr : &windowsChanged_);
    kept_ = look;
    remade = true;
  }
  part.CmdLists = under_.data();
  part.CmdListsCount = static_cast<int>(under_.size());
  if (underTiles_.pixels() != pixels)
    underTiles_.Reset(pixels);
  else
    underTiles_.Clear();
  MarkTriangles(part, underTiles_);
  underChanged_.Clear();
  // Compared at every `Prepare`, without a fingerprint test first, since these lists are drawn
  // straight to the window and have no kept picture.
  MarkChanges(under_, data, keptUnder_, underChanged_);
  return remade;
}

void ScreensLayer::Lay(const TileMask* only) {
  if (!data_) return;
  ImDrawData part = *data_;
  // The size `Keep` last drew for, which `Prepare` has brought in line with the frame's.
  const glm::ivec2 pixels = tiles_.pixels();
  if (!under_.empty()) {
    part.CmdLists = under_.data();
    part.CmdListsCount = static_cast<int>(under_.size());
    // A mask made for another window size has squares that do not correspond to these, so it is
    // treated as no mask at all.
    if (!only || only->pixels() != pixels) {
      ImGui_ImplOpenGL3_RenderDrawData(&part);
    } else {
      // Only where the window is drawn again this frame: elsewhere it
      // shows them already.
      laid_.Reset(pixels);
      for (int r = 0; r < tiles_.down(); ++r)
        for (int c = 0; c < tiles_.across(); ++c)
          if (underTiles_.marked(c, r) && only->marked(c, r)) laid_.Mark(c, r);
      laid_.Rects(clipRuns_);
      if (!clipRuns_.empty()) DrawWithin(part, clipRuns_);
    }
  }
  // The squares to lay: the windows', within `only`.
  laid_.Reset(pixels);
  for (int r = 0; r < tiles_.down(); ++r)
    for (int c = 0; c < tiles_.across(); ++c)
      if (tiles_.marked(c, r) && (!only || only->pixels() != pixels || only->marked(c, r))) laid_.Mark(c, r);
  laid_.Rects(runs_);
  // Leaves before any GL state is touched when no window square needs laying.
  if (runs_.empty()) return;
  program_.Use();
  glUniform1i(program_.Uniform("uLayer"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // The colours already carry their alpha, so the source factor is ONE. Half-covered white is
  // stored as 0.5 with alpha 0.5, and over a background of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6;
  // weighing it by alpha again would darken it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  squares_.Draw(runs_, pixels);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
}

}  // namespace fc
