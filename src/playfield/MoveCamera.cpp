#include "playfield/MoveCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace fc {

namespace {

constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, -1.0f};
constexpr glm::vec3 kWorldUp{0.0f, 0.0f, 1.0f};
/// The view must come down onto the table at least this steeply (the z of
/// its unit direction), or its look point runs off to the horizon.
constexpr float kLeastDescent = 0.25f;

}  // namespace

glm::vec3 MoveCamera::DragOffset() const {
  const Input& in = scene().input();
  const glm::vec2 screen = in.screenSize();
  if (screen.x <= 0.0f || screen.y <= 0.0f) return glm::vec3(0.0f);
  const glm::vec2 d = (in.mousePosition() - glm::vec2(mouseOrigin)) / screen;
  return glm::vec3(d, 0.0f);
}

void MoveCamera::OnCreated() {
  homePosition_ = object().position;
  homeRotation_ = object().rotation;
  // The window leaves this view's field of view alone, and the mouse to it.
  if (auto* camera = object().Find<Camera>()) camera->steered = true;
}

void MoveCamera::OnShown() {
  object().position = homePosition_;
  object().rotation = homeRotation_;
  isPanning = isRotating = isZooming = false;
}

void MoveCamera::KeepOverTable(const glm::quat& rotationBefore) {
  // A view that did not look down onto the table (placed so by the scene)
  // is left as it is.
  if ((rotationBefore * kForward).z > -kLeastDescent) return;
  SceneObject& self = object();
  if ((self.rotation * kForward).z > -kLeastDescent) self.rotation = rotationBefore;
  const glm::vec3 forward = self.rotation * kForward;
  self.position.z = glm::clamp(self.position.z, lowest, highest);
  // Where the view meets the table plane, kept on the table.
  const glm::vec3 look = self.position + forward * (-self.position.z / forward.z);
  const glm::vec2 kept = glm::clamp(glm::vec2(look), lookMin, lookMax);
  self.position += glm::vec3(kept - glm::vec2(look), 0.0f);
}

void MoveCamera::OnFrame() {
  const Input& in = scene().input();
  bool* drags[3] = {&isRotating, &isPanning, &isZooming};
  for (int b = 0; b < 3; ++b)
    if (in.Clicked(b)) {
      mouseOrigin = glm::vec3(in.mousePosition(), 0.0f);
      *drags[b] = true;
    }
  for (int b = 0; b < 3; ++b)
    if (!in.MouseHeld(b)) *drags[b] = false;

  SceneObject& self = object();
  const glm::quat rotationBefore = self.rotation;
  if (isRotating) {
    const glm::vec3 d = DragOffset();
    // Dragging up tilts the view up, dragging right turns it right. Both
    // turns are about the camera's own position, so it stays in place.
    const glm::vec3 right = self.rotation * kRight;
    self.rotation = glm::angleAxis(glm::radians(d.y * turnSpeed), right) * self.rotation;
    self.rotation = glm::angleAxis(glm::radians(-d.x * turnSpeed), kWorldUp) * self.rotation;
    self.rotation = glm::normalize(self.rotation);
  }
  if (isPanning) {
    const glm::vec3 d = DragOffset();
    self.position += self.rotation * glm::vec3(d.x * panSpeed, d.y * panSpeed, 0.0f);
  }
  if (isZooming) {
    const glm::vec3 d = DragOffset();
    self.position += (self.rotation * kForward) * (d.y * zoomSpeed);
  }
  if (isRotating || isPanning || isZooming) KeepOverTable(rotationBefore);
}

}  // namespace fc
