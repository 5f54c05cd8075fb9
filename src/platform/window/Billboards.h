#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

struct ImDrawList;
struct ImFont;

namespace fc {

struct FrameView;
struct Billboard;
struct TableArea;

/// Draws the scene's 3D texts as labels facing the viewer at their
/// object's place, over the table and under the screens: they pop in when
/// they appear and drift gently upwards, `flashing` ones blink, and every
/// text has a dark outline so it reads on any colour. Their size follows
/// the distance from the camera. They move on the game's clock, so a
/// paused or finished innings holds them still as it holds the ball.
/// An event's call is drawn large across the table's area instead, the
/// newest one alone, popping in and fading out.
class Billboards {
 public:
  /// `display` in window units; `gameTime` in seconds of game time.
  void Draw(ImDrawList& list, ImFont* font, const FrameView& frame, glm::vec2 display, double gameTime, float uiScale);

 private:
  /// An event's big call, across the upper middle of the table's area.
  static void DrawCall(ImDrawList& list, ImFont* font, const Billboard& call, const TableArea& area, glm::vec2 display,
                       double age);

  std::unordered_map<const void*, double> born_;  // when each text was first seen
  std::vector<const void*> present_;              // the texts of this frame (kept for its room)
};

}  // namespace fc
