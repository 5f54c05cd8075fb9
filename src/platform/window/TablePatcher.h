#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/window/PixelRects.h"
#include "platform/window/ShaderProgram.h"
#include "platform/window/TableRenderer.h"
#include "platform/window/TileMask.h"
#include "platform/window/TableView.h"

namespace fc {

class ScreensLayer;

/// The table drawn into the window at the cost of what changed. In a match
/// only the ball, the bats and a lit target or two change under a still
/// camera, while a software renderer's frame cost is every pixel it shades.
/// So the still part of the table (the opaque items that neither move nor
/// changed since it was made) is drawn once into a kept picture, colour and
/// depth; each frame, only in the squares where something changed since the
/// last frame (where it is now and where it was), that picture is laid back
/// into the window and the changing items, the blobs and the see-through
/// items are drawn over it, clipped to those squares. The rest of the
/// window still shows the last frame, which is the same there.
///
/// That needs a window whose picture survives the buffer swap (Mesa's
/// software renderer on X copies it out and keeps it); elsewhere every
/// square is laid each frame, still without drawing the still items again.
/// A change of camera, size, quality or backdrop, an item's list or shape,
/// or a still item that changes (a target lit for the first time, which
/// then stays among the changing ones) makes the kept picture again and
/// lays it everywhere. Needs a current GL context; draws into the window.
class TablePatcher {
 public:
  TablePatcher() = default;
  TablePatcher(const TablePatcher&) = delete;
  TablePatcher& operator=(const TablePatcher&) = delete;
  ~TablePatcher();

  /// Makes its program and buffers, once (at the first use, not at the
  /// window's start); false when the program cannot be made.
  bool Ready();
  /// The window no longer shows the last frame this drew (another picture
  /// was drawn there, or it was exposed): the next `Draw` lays every square.
  void Forget() { valid_ = false; }

  /// Draws the frame's table into the bound window (`pixels` its size),
  /// where it changed since the last frame drawn here, or everywhere when
  /// the window does not keep its picture (`windowKept` false). Where the
  /// screens (`layer`, `screensChanged` when their kept picture was made
  /// again) or the texts over the table changed counts as changed too. The
  /// squares drawn are then `painted()`: the screens are laid again there.
  void Draw(const FrameView& frame, const TableView& meshes, TableRenderer& renderer, const RenderSettings& settings,
            glm::ivec2 pixels, const ScreensLayer& layer, bool screensChanged, bool windowKept);
  const TileMask& painted() const { return paint_; }
  /// How the last `Draw` went, for tests and benchmarks.
  struct Account {
    bool stillRemade = false;  ///< the kept picture was made again
    int squares = 0;           ///< squares drawn
    int liveItems = 0;         ///< opaque items drawn over the kept picture
  };
  const Account& account() const { return account_; }

 private:
  /// A rectangle on the window, pixels from its top-left corner.
  struct Box {
    glm::vec2 lo{0.0f}, hi{0.0f};
  };
  void Remake(glm::ivec2 pixels);
  /// Makes the kept picture: the opaque items that are not live.
  void DrawStill(const FrameView& frame, const TableView& meshes, TableRenderer& renderer,
                 const RenderSettings& settings);
  /// Decides which opaque items are live; true when the kept picture must be made again.
  bool UpdateLive(const FrameView& frame, std::uint64_t key, glm::ivec2 pixels);
  /// Where on the window `item` can draw.
  Box Bounds(const DrawItem& item, const TableView& meshes, const glm::mat4& viewProjection, glm::vec2 pixels);
  /// Marks where the items of `now` that differ from `before` are and were
  /// (only those each side's flags pick, when given).
  void MarkChanged(const std::vector<DrawItem>& now, const std::vector<Box>& nowBoxes,
                   const std::vector<unsigned char>* nowOnly, const std::vector<DrawItem>& before,
                   const std::vector<Box>& beforeBoxes, const std::vector<unsigned char>* beforeOnly);
  /// Lays the kept picture (colour and depth) into the window in the painted squares.
  void Restore(glm::ivec2 pixels);

  ShaderProgram restore_;
  enum class State { Unmade, Made, Failed } state_ = State::Unmade;
  unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
  PixelRects squares_;  ///< the squares the kept picture is laid back in
  glm::ivec2 size_{0, 0};
  bool valid_ = false;                                     ///< the window shows the last frame drawn here
  std::uint64_t stillKey_ = 0;                             ///< camera, size, settings of the kept picture (0: none)
  std::vector<DrawItem> still_;                            ///< the opaque items when the kept picture was made
  std::vector<unsigned char> stillLive_;                   ///< the items it left out (live then)
  std::vector<unsigned char> live_;                        ///< opaque items drawn over it each frame
  std::vector<unsigned char> lastLive_;                    ///< the same of the last frame drawn here
  FrameView last_;                                         ///< the item lists of the last frame drawn here
  std::vector<Box> opaqueBoxes_, shadowBoxes_, seeBoxes_;  ///< this frame's
  std::vector<Box> lastOpaque_, lastShadow_, lastSee_;     ///< the last frame's
  TileMask paint_;
  std::vector<glm::ivec4> runs_;
  ItemMask mask_;
  std::unordered_map<std::uint64_t, std::pair<glm::vec3, glm::vec3>> meshBounds_;
  Account account_;
};

}  // namespace fc
