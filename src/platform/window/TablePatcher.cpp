/*
 * Redraws only the squares of the window that changed since the last frame. An off-screen colour
 * and depth picture holds the opaque items that stand still. Draw settles which items are live,
 * remakes the picture when it no longer fits, and projects the items to pixel boxes. Boxes of
 * changed items mark squares, which are restored from the picture and then overdrawn with the
 * live, shadow and see-through items that touch them. Items, flags and boxes are kept for the next
 * comparison. Ready must have returned true before Draw, which uses the shader and squares made
 * there.
 */
#include "platform/window/TablePatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/window/Fingerprint.h"
#include "platform/window/GlApi.h"
#include "platform/window/ScreensLayer.h"

namespace fc {

namespace {

// The kept picture's colour and depth, pixel for pixel.
const char* kFragment = R"(#version 330 core
precision highp float;
uniform sampler2D uColour;
uniform sampler2D uDepth;
out vec4 fragColour;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  fragColour = texelFetch(uColour, at, 0);
  gl_FragDepth = texelFetch(uDepth, at, 0).r;
}
)";

/// Pixels around an item's outline that its edges may still touch.
constexpr float kEdge = 2.0f;

// Exact comparison, floats included: the smallest change of place or colour counts as a change.
bool Same(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.model == b.model && a.colour == b.colour && a.shine == b.shine && a.pattern == b.pattern;
}

}  // namespace

// Deletes GL names, so the context they were made in must still be current.
TablePatcher::~TablePatcher() {
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteTextures(1, &depth_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

bool TablePatcher::Ready() {
  // The shader is tried once; a failure is remembered and later calls return false without
  // building again.
  if (state_ != State::Unmade) return state_ == State::Made;
  std::string error;
  state_ = restore_.Build(PixelRects::kVertexSource, kFragment, &error) ? State::Made : State::Failed;
  if (state_ == State::Failed) return false;
  squares_.Make();
  return true;
}

// Gives both textures storage of the new size. The names are made once and reused, and the
// contents are undefined until DrawStill fills them.
void TablePatcher::Remake(glm::ivec2 pixels) {
  auto texture = [&](unsigned& name, GLint format, GLenum layout, GLenum type) {
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, format, pixels.x, pixels.y, 0, layout, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  };
  texture(colour_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
  texture(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
  // Acts on the depth texture, which the lambda left bound. Comparison must be off for the shader
  // to read plain depth values.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  size_ = pixels;
  // Draw never passes 0 as a key, so this forces the picture to be drawn again at the new size.
  stillKey_ = 0;
}

void TablePatcher::DrawStill(const FrameView& frame, const TableView& meshes, TableRenderer& renderer,
                             const RenderSettings& settings) {
  GLint window = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_.x, size_.y);
  mask_.opaque.resize(frame.opaque.size());
  // The reverse of live_: items that will be drawn over the picture are left out of it.
  for (std::size_t i = 0; i < frame.opaque.size(); ++i) mask_.opaque[i] = live_[i] ? 0 : 1;
  mask_.shadows.assign(frame.shadows.size() + 1, 0);  // one flag more: never the empty list that means all
  mask_.seeThrough.assign(frame.transparent.size() + 1, 0);
  // With no opaque items the mask would be empty, which DrawPart takes as everything, so it gets
  // one unset flag.
  if (frame.opaque.empty()) mask_.opaque.push_back(0);
  renderer.DrawPart(frame, meshes, settings, &mask_, true);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  glViewport(0, 0, size_.x, size_.y);
}

// Works out live_ for this frame and returns true when the kept picture has to be drawn again.
// Once live, an item stays so while the list keeps its shape, so something that moves now and then
// does not cost a new picture each time.
bool TablePatcher::UpdateLive(const FrameView& frame, std::uint64_t key, glm::ivec2 pixels) {
  const std::vector<DrawItem>& items = frame.opaque;
  // The last frame's live items stay live: by their place in the list while
  // it keeps its shape, else (an object shown or hidden) by mesh and place.
  bool sameShape = items.size() == last_.opaque.size() && lastLive_.size() == items.size();
  // Same shape means the same mesh at each index; models may differ, which is how a moved item
  // keeps its flag.
  for (std::size_t i = 0; sameShape && i < items.size(); ++i) sameShape = items[i].mesh == last_.opaque[i].mesh;
  if (sameShape) {
    live_ = lastLive_;
  } else {
    live_.assign(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = 0; j < last_.opaque.size() && j < lastLive_.size() && !live_[i]; ++j)
        live_[i] = lastLive_[j] && last_.opaque[j].mesh == items[i].mesh && last_.opaque[j].model == items[i].model;
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].moves) live_[i] = 1;
  // The kept picture holds, in order, the items that were not live when it
  // was made; it is right while the items not live now are those, as they were.
  bool remake = key != stillKey_ || pixels != size_;
  const auto still = [](const std::vector<unsigned char>& flags) {
    return static_cast<std::size_t>(std::count(flags.begin(), flags.end(), 0));
  };
  // Equal counts of still items are what let the walk below pair them up: each item not live finds
  // its own unset flag in stillLive_, and the inner loop cannot run past the end.
  if (still(live_) != still(stillLive_) || still_.size() != stillLive_.size()) return true;
  // i walks the current items and k those of the picture, both skipping live ones. With live_
  // {0,1,0} and stillLive_ {1,0,0}, item 0 is checked against still_[1] and item 2 against
  // still_[2].
  for (std::size_t i = 0, k = 0; i < items.size(); ++i) {
    if (live_[i]) continue;
    while (stillLive_[k]) ++k;
    if (!Same(items[i], still_[k])) {
      // A still item that changes is drawn over the picture from now on.
      remake = true;
      // Same mesh means the item itself changed, so it leaves the picture. Another mesh means the
      // list has shifted, and only a new picture is needed.
      if (items[i].mesh == still_[k].mesh) live_[i] = 1;
    }
    ++k;
  }
  return remake;
}

// Gives the item's rectangle in window pixels, y down, by projecting the eight corners of its
// mesh's box. It may be larger than the item but not smaller, short of the eye plane where the
// whole window is returned.
TablePatcher::Box TablePatcher::Bounds(const DrawItem& item, const TableView& meshes, const glm::mat4& viewProjection,
                                       glm::vec2 pixels) {
  auto known = meshBounds_.find(item.mesh);
  // A mesh is measured once and kept by its id, so its vertices must not change under the same id.
  // A missing or empty mesh is kept as a point at the origin.
  if (known == meshBounds_.end()) {
    glm::vec3 lo(0.0f), hi(0.0f);
    if (const MeshData* data = meshes.Find(item.mesh); data && data->vertexCount() > 0) {
      lo = hi = glm::vec3(data->vertices[0], data->vertices[1], data->vertices[2]);
      for (std::size_t v = 0; v < data->vertexCount(); ++v) {
        // Six floats a vertex, the position in the first three.
        const glm::vec3 p(data->vertices[v * 6], data->vertices[v * 6 + 1], data->vertices[v * 6 + 2]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
    known = meshBounds_.emplace(item.mesh, std::make_pair(lo, hi)).first;
  }
  const glm::vec3 lo = known->second.first, hi = known->second.second;
  const glm::mat4 toClip = viewProjection * item.model;
  // Starts inside out, so the first corner sets both ends.
  Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the corner: 5 is binary 101, so hi.x, lo.y, hi.z.
    const glm::vec4 clip = toClip * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f);
    if (!(clip.w > 1e-6f)) return {glm::vec2(0.0f), pixels};  // reaches behind the eye: anywhere
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // From -1..1 to pixels, with y turned over: in a window 800 wide, x = 0.5 lands at 600, and y
    // = 1 lands at 0.
    const glm::vec2 at((ndc.x * 0.5f + 0.5f) * pixels.x, (0.5f - ndc.y * 0.5f) * pixels.y);
    box.lo = glm::min(box.lo, at);
    box.hi = glm::max(box.hi, at);
  }
  box.lo -= kEdge;
  box.hi += kEdge;
  return box;
}

// Marks the squares where two frames' lists differ, both where an item is and where it was, so
// that its old place is restored too. The flag lists limit this to chosen items; null means all of
// them.
void TablePatcher::MarkChanged(const std::vector<DrawItem>& now, const std::vector<Box>& nowBoxes,
                               const std::vector<unsigned char>* nowOnly, const std::vector<DrawItem>& before,
                               const std::vector<Box>& beforeBoxes, const std::vector<unsigned char>* beforeOnly) {
  // Items are paired by index, which only works for lists of equal length. Otherwise every chosen
  // item of both lists is marked.
  const bool sameList = now.size() == before.size();
  const auto in = [](const std::vector<unsigned char>* only, std::size_t i) {
    return !only || (i < only->size() && (*only)[i]);
  };
  for (std::size_t i = 0; sameList && i < now.size(); ++i) {
    if (Same(now[i], before[i]) && in(nowOnly, i) == in(beforeOnly, i)) continue;
    if (in(nowOnly, i)) paint_.Mark(nowBoxes[i].lo, nowBoxes[i].hi);
    if (in(beforeOnly, i)) paint_.Mark(beforeBoxes[i].lo, beforeBoxes[i].hi);
  }
  if (sameList) return;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (in(nowOnly, i)) paint_.Mark(nowBoxes[i].lo, nowBoxes[i].hi);
  for (std::size_t i = 0; i < before.size(); ++i)
    if (in(beforeOnly, i)) paint_.Mark(beforeBoxes[i].lo, beforeBoxes[i].hi);
}

// Copies colour and depth of the kept picture into the marked runs. The depth matters as much as
// the colour: items drawn next are hidden behind still ones by it.
void TablePatcher::Restore(glm::ivec2 pixels) {
  restore_.Use();
  glUniform1i(restore_.Uniform("uColour"), 0);
  glUniform1i(restore_.Uniform("uDepth"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // GL writes depth only while the test is enabled, so it is on with GL_ALWAYS, which lets each
  // pixel through whatever depth was there.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  squares_.Draw(runs_, pixels);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDepthFunc(GL_LEQUAL);
  glUseProgram(0);
}

void TablePatcher::Draw(const FrameView& frame, const TableView& meshes, TableRenderer& renderer,
                        const RenderSettings& settings, glm::ivec2 pixels, const ScreensLayer& layer,
                        bool screensChanged, bool windowKept) {
  account_ = Account{};
  if (pixels != size_) Remake(pixels);
  // Everything mixed in here affects the whole picture, so a change in one value makes it stale.
  // Changes to single items are found by UpdateLive instead.
  Fingerprint key;
  key.Mix(frame.camera.view);
  key.Mix(frame.camera.projection);
  key.Mix(frame.camera.eye);
  key.Mix(settings.shadows);
  key.Mix(settings.highlight);
  key.Mix(settings.perPixel);
  key.Mix(renderer.backdrop);
  key.Mix(pixels);
  // 0 is kept to mean that there is no picture, so a real key of 0 becomes 1.
  const std::uint64_t stillKey = key.value() == 0 ? 1 : key.value();
  // Without last frame's pixels in the window, or on the first Draw, there is nothing to patch and
  // all squares are painted.
  bool full = !windowKept || !valid_;
  if (UpdateLive(frame, stillKey, pixels)) {
    DrawStill(frame, meshes, renderer, settings);
    // Recorded together with the flags and key the picture was made from; UpdateLive compares the
    // three with later frames.
    still_ = frame.opaque;
    stillLive_ = live_;
    stillKey_ = stillKey;
    account_.stillRemade = true;
    full = true;
  }

  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  const glm::vec2 size(pixels);
  auto boxes = [&](const std::vector<DrawItem>& items, std::vector<Box>& out) {
    out.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) out[i] = Bounds(items[i], meshes, viewProjection, size);
  };
  boxes(frame.opaque, opaqueBoxes_);
  boxes(frame.shadows, shadowBoxes_);
  boxes(frame.transparent, seeBoxes_);

  if (paint_.pixels() != pixels) paint_.Reset(pixels);
  if (full) {
    paint_.MarkAll();
  } else {
    paint_.Clear();
    // Only live opaque items are marked, as the still ones are already in the picture.
    MarkChanged(frame.opaque, opaqueBoxes_, &live_, last_.opaque, lastOpaque_, &lastLive_);
    // Turning shadows on or off changes the key, which repaints everything, so skipping them here
    // leaves none behind.
    if (settings.shadows) MarkChanged(frame.shadows, shadowBoxes_, nullptr, last_.shadows, lastShadow_, nullptr);
    MarkChanged(frame.transparent, seeBoxes_, nullptr, last_.transparent, lastSee_, nullptr);
    // Where the texts over the table or the screens changed, now or then.
    paint_.Add(layer.underChanged());
    if (screensChanged) paint_.Add(layer.windowsChanged());
  }

  paint_.Rects(runs_);
  // Has to come before the live items, since it overwrites both colour and depth in the runs.
  if (!runs_.empty()) Restore(pixels);
  // Over it, clipped to each run of squares, what changes there.
  glEnable(GL_SCISSOR_TEST);
  auto meets = [](const Box& b, const glm::ivec4& q) {
    // Strict comparisons: a box that only shares an edge with the run does not meet it. Runs are
    // x, y, width, height from the top left.
    return b.lo.x < static_cast<float>(q.x + q.z) && b.hi.x > static_cast<float>(q.x) &&
           b.lo.y < static_cast<float>(q.y + q.w) && b.hi.y > static_cast<float>(q.y);
  };
  mask_.opaque.resize(frame.opaque.size() + 1);
  mask_.shadows.resize(frame.shadows.size() + 1);
  mask_.seeThrough.resize(frame.transparent.size() + 1);
  for (const glm::ivec4& q : runs_) {
    bool anything = false;
    // Flags unchanged items as well: Restore has wiped whatever was drawn over the picture in this
    // run, so all that touches it is drawn again.
    auto pick = [&](const std::vector<Box>& in, std::vector<unsigned char>& flags,
                    const std::vector<unsigned char>* only) {
      flags.back() = 0;  // the extra flag keeps the list from meaning "all"
      for (std::size_t i = 0; i < in.size(); ++i) {
        flags[i] = (!only || (*only)[i]) && meets(in[i], q) ? 1 : 0;
        anything = anything || flags[i];
      }
    };
    pick(opaqueBoxes_, mask_.opaque, &live_);
    pick(shadowBoxes_, mask_.shadows, nullptr);
    pick(seeBoxes_, mask_.seeThrough, nullptr);
    // Nothing lies over the picture here, so the restored pixels are already the result.
    if (!anything) continue;
    // GL counts scissor rows from the bottom: in a window 600 high, a run at y = 32 of height 64
    // starts at 600 - 32 - 64 = 504.
    glScissor(q.x, pixels.y - q.y - q.w, q.z, q.w);
    renderer.DrawPart(frame, meshes, settings, &mask_, false);
  }
  glDisable(GL_SCISSOR_TEST);

  for (unsigned char l : live_) account_.liveItems += l;
  // Rounded up, so a square cut off by the window's edge counts as a whole one.
  for (const glm::ivec4& q : runs_)
    account_.squares += ((q.z + TileMask::kSide - 1) / TileMask::kSide) *
                        ((q.w + TileMask::kSide - 1) / TileMask::kSide);
  // Items, live flags and boxes must be stored from the same frame, because MarkChanged reads them
  // by the same index next time.
  last_.opaque = frame.opaque;
  lastLive_ = live_;
  last_.shadows = frame.shadows;
  last_.transparent = frame.transparent;
  lastOpaque_ = opaqueBoxes_;
  lastShadow_ = shadowBoxes_;
  lastSee_ = seeBoxes_;
  valid_ = true;
}

}  // namespace fc
