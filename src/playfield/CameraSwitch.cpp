/*
 * Switches between two cameras and their listeners. Keys, the control and the first frame all end
 * in cameraPositionChange, which writes the view to the store and then shows one camera and hides
 * the other. The next view is worked out from the store, not from which camera is visible.
 */
#include "playfield/CameraSwitch.h"

#include <cstdint>

#include "engine/Listener.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "prefs/Keys.h"

namespace fc {

namespace {
constexpr const char* kSwitchKeys[] = {KeyName::C, KeyName::LeftAlt, KeyName::RightAlt};
}  // namespace

void CameraSwitch::OnFirstFrame() {
  cameraOneAudioLis = cameraOne ? cameraOne->Find<Listener>() : nullptr;
  cameraTwoAudioLis = cameraTwo ? cameraTwo->Find<Listener>() : nullptr;
  // Comes after the listener lookups because the change switches them too. It also writes back a
  // wrapped value: a stored 5 becomes 0.
  cameraPositionChange(scene().prefs().GetInt(keys::CameraPosition));
}

void CameraSwitch::OnFrame() { switchCamera(); }

void CameraSwitch::switchCamera() {
  for (const char* key : kSwitchKeys)
    if (scene().input().Pressed(key)) {
      cameraChangeCounter();
      return;
    }
}

void CameraSwitch::cameraChangeCounter() {
  const std::int32_t stored = scene().prefs().GetInt(keys::CameraPosition);
  // Any view from 1 up wraps to 0; asking for 2 keeps the largest stored
  // value from overflowing.
  cameraPositionChange(stored >= 1 ? 2 : stored + 1);
}

void CameraSwitch::cameraPositonM() { cameraChangeCounter(); }

void CameraSwitch::cameraPositionChange(int camPosition) {
  // With view 1 stored the request is 2, which becomes 0 here; with 0 stored it is 1 and passes
  // unchanged.
  if (camPosition > 1) camPosition = 0;
  scene().prefs().SetInt(keys::CameraPosition, camPosition);
  if (camPosition == 1) {
    Show(cameraTwo, cameraTwoAudioLis);
    Hide(cameraOne, cameraOneAudioLis);
  } else if (camPosition == 0) {
    Show(cameraOne, cameraOneAudioLis);
    Hide(cameraTwo, cameraTwoAudioLis);
  }
}

void CameraSwitch::Show(SceneObject* camera, Listener* listener) {
  if (camera) camera->SetShown(true);
  if (listener) listener->enabled = true;
}

void CameraSwitch::Hide(SceneObject* camera, Listener* listener) {
  // Reverses the order of Show: the listener goes off before its camera is hidden.
  if (listener) listener->enabled = false;
  if (camera) camera->SetShown(false);
}

}  // namespace fc
