#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <imgui.h>

#include "platform/window/PixelRects.h"
#include "platform/window/ShaderProgram.h"
#include "platform/window/TileMask.h"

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
  /// Makes the program and the rectangles' buffer, once; false when the
  /// program cannot be made (`Prepare` and `Lay` need it).
  bool Ready();
  /// Parts `data` into what is drawn under the windows and the windows, and
  /// draws the windows into the kept picture again when they changed (then
  /// true). `data` must last until `Lay`.
  bool Prepare(ImDrawData& data, glm::ivec2 pixels);
  /// Draws what is under the windows as it is, then lays the windows' kept
  /// picture over the bound window: everywhere, or only in the squares
  /// `only` marks. What is under the windows is drawn whole, so with `only`
  /// its squares (`underTiles`) must be marked there too.
  void Lay(const TileMask* only);
  /// The squares the windows draw in, as of the last `Prepare`.
  const TileMask& tiles() const { return tiles_; }
  /// The squares what is drawn under the windows reaches, as of the last `Prepare`.
  const TileMask& underTiles() const { return underTiles_; }
  /// The squares where the windows' kept picture changed at the last
  /// `Prepare` (where a triangle differs from the last picture's, now or
  /// then); none when it was not made again.
  const TileMask& windowsChanged() const { return windowsChanged_; }
  /// The same of what is drawn under the windows, against the last `Prepare`.
  const TileMask& underChanged() const { return underChanged_; }
  /// Forgets the kept picture (the next `Draw` makes it again).
  void Forget() { kept_ = 0; }

  /// A fingerprint of how these lists of a frame look (never 0).
  static std::uint64_t Look(const ImDrawData& data, glm::ivec2 pixels, float scale);
  /// Parts the frame's lists into what is drawn under the windows and the
  /// windows and returns a fingerprint of how all of them look (never 0;
  /// `scale` mixed in). The next `Prepare` of the same `data` takes the
  /// parts and the windows' fingerprint from here, within the same ImGui
  /// frame, instead of going over every vertex again (thousands a frame,
  /// the letters).
  std::uint64_t Part(ImDrawData& data, glm::ivec2 pixels, float scale);

 private:
  void Remake(glm::ivec2 pixels);
  /// Draws the windows into the kept picture (only in the squares `only`
  /// marks, when given) and finds the squares they cover.
  void Keep(ImDrawData& windows, glm::ivec2 pixels, const TileMask* only);
  /// Marks in `mask` the squares the triangles of `data` reach (each within its clip rectangle).
  static void MarkTriangles(const ImDrawData& data, TileMask& mask);
  /// A draw list as it was drawn, to tell what changed in the next one.
  struct KeptList {
    struct Command {
      float clip[4];
      void* texture;
      unsigned elements, indexAt, vertexAt;
    };
    std::vector<unsigned char> vertices;  ///< ImDrawVert's bytes
    std::vector<unsigned> indices;
    std::vector<Command> commands;
  };
  /// Marks in `mask` where the triangles of `lists` differ from `kept`'s
  /// (where they are and where they were), then keeps `lists` in `kept`.
  static void MarkChanges(const std::vector<ImDrawList*>& lists, const ImDrawData& frame, std::vector<KeptList>& kept,
                          TileMask& mask);
  /// Draws `data` only within the rectangles `runs` (pixels from the top-left).
  void DrawWithin(ImDrawData& data, const std::vector<glm::ivec4>& runs);

  ShaderProgram program_;
  enum class State { Unmade, Made, Failed } state_ = State::Unmade;
  unsigned fbo_ = 0, texture_ = 0;
  PixelRects squares_;  ///< the squares the kept picture is laid in
  glm::ivec2 size_{0, 0};
  std::uint64_t kept_ = 0;
  std::uint64_t windowsLook_ = 0;  ///< the windows' fingerprint as of the last `Part`
  ImDrawData* parted_ = nullptr;   ///< the lists `Part` parted, until `Prepare` takes them
  int partedFrame_ = -1;           ///< the ImGui frame they were parted in
  glm::ivec2 partedPixels_{0, 0};
  std::vector<ImDrawList*> under_;  ///< the lists drawn as they are, kept for their room
  std::vector<ImDrawList*> windows_;
  ImDrawData* data_ = nullptr;  ///< the frame's lists, from `Prepare` to `Lay`
  TileMask tiles_;              ///< the squares the windows reach into
  TileMask underTiles_;         ///< the squares the lists under them reach into
  TileMask laid_;               ///< the squares laid this frame
  TileMask windowsChanged_, underChanged_;
  std::vector<KeptList> keptWindows_, keptUnder_;
  std::vector<glm::ivec4> clipRuns_;
  /// The lists' own commands while `DrawWithin` draws, kept for their room.
  /// A deque, as growing it must not copy the ImVectors it holds (an
  /// ImVector's copy hands memcpy a null pointer when it is empty).
  std::deque<ImVector<ImDrawCmd>> commands_;
  std::vector<glm::ivec4> runs_;
};

}  // namespace fc
