#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

namespace fc {

/// A free camera on the mouse: left button drag turns it, right button
/// drag pans it, middle button drag zooms it along its view. Each drag
/// runs from the press to the release; all three may run at once.
///
/// The displacement is measured from where the drag began, in viewport
/// units (a drag across the whole screen is 1), and is applied every frame
/// unscaled by the frame time: holding the mouse still away from the start
/// keeps the camera moving at a rate set by the distance.
///
/// A camera looks along its local -z, with +x to its right and +y up in
/// the picture (identity rotation: straight down on the table, y up the
/// table). The world's up is +z, the height above the table.
class MoveCamera : public Behaviour {
 public:
  float turnSpeed = 4.0f;       ///< degrees per viewport unit
  float panSpeed = 4.0f;        ///< world units per viewport unit
  float zoomSpeed = 4.0f;       ///< world units per viewport unit
  glm::vec3 mouseOrigin{0.0f};  ///< screen position where the current drag began
  bool isPanning = false;
  bool isRotating = false;
  bool isZooming = false;
  glm::vec2 lookMin{-6.0f, -11.0f};  ///< the area of the table plane the view may centre on
  glm::vec2 lookMax{6.0f, 10.0f};
  float lowest = 3.0f;  ///< height above the table, world units
  float highest = 40.0f;

  void OnCreated() override;
  void OnShown() override;
  void OnFrame() override;

 private:
  /// Brings the camera back within the limits after a move.
  void KeepOverTable(const glm::quat& rotationBefore);
  glm::vec3 homePosition_{0.0f};
  glm::quat homeRotation_{1.0f, 0.0f, 0.0f, 0.0f};

  /// The mouse's offset from `mouseOrigin`, in viewport units.
  glm::vec3 DragOffset() const;
};

}  // namespace fc
