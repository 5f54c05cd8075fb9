#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/window/ShaderProgram.h"

struct ImDrawData;
struct ImDrawList;

namespace fc {

/// The screens' windows drawn over the table from a kept picture of them.
/// In a match they change a few times a second at most (a score, a ball),
/// while the table moves every frame; on a software renderer drawing their
/// many small triangles (the letters, the rounded cards) again every frame
/// cost more than the table itself. The kept picture is drawn again only
/// when the windows' fingerprint changes, and each frame it is laid over the
/// window only in the squares the windows draw in. What ImGui draws behind every
/// window (the cap marks and texts over the table, which follow the table)
/// is drawn as it is, under them. Needs a current GL context.
class ScreensLayer {
 public:
  ScreensLayer() = default;
  ScreensLayer(const ScreensLayer&) = delete;
  ScreensLayer& operator=(const ScreensLayer&) = delete;
  ~ScreensLayer();

  /// Draws `data` (the frame's screens, `pixels` the window's size) over
  /// the window's picture, which stays bound. Its program is made at the
  /// first call (a full screen or the first frame after the window opens
  /// never needs it); if it cannot be made, the lists are drawn as they are.
  void Draw(ImDrawData& data, glm::ivec2 pixels);
  /// Forgets the kept picture (the next `Draw` makes it again).
  void Forget() { kept_ = 0; }

  /// A fingerprint of how these lists of a frame look (never 0).
  static std::uint64_t Look(const ImDrawData& data, glm::ivec2 pixels, float scale);

 private:
  /// Makes the program and the rectangles' buffer, once; false when the
  /// program cannot be made.
  bool Ready();
  void Remake(glm::ivec2 pixels);
  /// Draws the windows into the kept picture and finds the rectangles they cover.
  void Keep(ImDrawData& windows, glm::ivec2 pixels);

  ShaderProgram program_;
  enum class State { Unmade, Made, Failed } state_ = State::Unmade;
  unsigned fbo_ = 0, texture_ = 0, vao_ = 0, vbo_ = 0;
  glm::ivec2 size_{0, 0};
  std::uint64_t kept_ = 0;
  int corners_ = 0;                 ///< vertices of the rectangles in `vbo_`
  std::vector<ImDrawList*> under_;  ///< the lists drawn as they are, kept for their room
  std::vector<ImDrawList*> windows_;
  std::vector<unsigned char> tiles_;  ///< the squares the windows reach into
  std::vector<float> rects_;
};

}  // namespace fc
