#pragma once

#include "engine/Behaviour.h"

namespace fc {

class Listener;
class SceneObject;

/// Switches between the table's two fixed views (C or either Alt key, or a
/// control), and remembers the view in the store: the stored view is the
/// state, read again at every change, so it survives a restart.
///
/// Views are 0 (first camera) and 1 (second); a request above 1 wraps to 0.
/// A negative stored view is kept and shows nothing new; each request adds
/// one to it until the views come back at 0.
class CameraSwitch : public Behaviour {
 public:
  SceneObject* cameraOne = nullptr;       ///< set by the scene
  SceneObject* cameraTwo = nullptr;       ///< set by the scene
  Listener* cameraOneAudioLis = nullptr;  ///< found at start
  Listener* cameraTwoAudioLis = nullptr;  ///< found at start

  void OnFirstFrame() override;
  [[gnu::hot]] void OnFrame() override;

  /// The control: switches to the other view, as the keys do.
  void cameraPositonM();

  /// The key test of the frame: one change however many of the keys went down.
  [[gnu::hot]] void switchCamera();
  /// Asks for the view after the stored one.
  void cameraChangeCounter();
  /// Saves the view and shows it, the new camera and its listener first.
  void cameraPositionChange(int camPosition);

 private:
  static void Show(SceneObject* camera, Listener* listener);
  static void Hide(SceneObject* camera, Listener* listener);
};

}  // namespace fc
