#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/InputEvent.h"

namespace fc {

/// Names of the keys the game reads. The window maps physical keys to
/// these; scripts name them directly (`key down Down`).
namespace KeyName {
inline constexpr const char* Down = "Down";
inline constexpr const char* Escape = "Escape";
inline constexpr const char* C = "C";
inline constexpr const char* LeftAlt = "LeftAlt";
inline constexpr const char* RightAlt = "RightAlt";
inline constexpr const char* F3 = "F3";      ///< shows and hides the performance overlay
inline constexpr const char* Mute = "Mute";  ///< F8: all sound off and on again
/// Every key name above: a script may name only these.
inline constexpr const char* All[] = {Down, Escape, C, LeftAlt, RightAlt, F3, Mute};
}  // namespace KeyName

/// Names of the input axes the bats read.
namespace AxisName {
inline constexpr const char* LeftBat = "LeftBat";
inline constexpr const char* RightBat = "RightBat";
/// Every axis name above: a script may name only these.
inline constexpr const char* All[] = {LeftBat, RightBat};
}  // namespace AxisName

/// Input state of the current frame. The platform (or a script) writes it
/// before the frame; behaviours read it during the frame. "Went down" and
/// "went up" hold for exactly one frame.
///
/// The window does not write presses at once: it queues them (`Queue`)
/// stamped with the time they happened, and the scene applies each at the
/// first physics step at or after its time, so a press never waits for the
/// next frame. Setting a value directly (`SetAxis`, `PressKey`) applies it
/// now, as a script between frames does.
class Input {
 public:
  // --- read by behaviours ---
  // Asked by several behaviours every frame and step: by any text, with no
  // copy of the name made, and at once when nothing went down or up.
  [[gnu::hot]] float Axis(std::string_view name) const;
  bool Held(std::string_view name) const { return !held_.empty() && held_.find(name) != held_.end(); }
  bool Pressed(std::string_view name) const { return !down_.empty() && down_.find(name) != down_.end(); }
  bool Released(std::string_view name) const { return !up_.empty() && up_.find(name) != up_.end(); }
  bool MouseHeld(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool Clicked(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  /// Mouse position in screen pixels, origin bottom-left.
  glm::vec2 mousePosition() const { return mouse_; }
  /// Screen size in pixels, for converting to viewport units.
  glm::vec2 screenSize() const { return screen_; }

  // --- written by the platform, scripts and the autoplay player ---
  void SetAxis(const std::string& name, float value) { axes_[name] = value; }
  void PressKey(const std::string& name);
  void ReleaseKey(const std::string& name);
  void SetMouseButton(int b, bool held);
  void SetMousePosition(glm::vec2 p) { mouse_ = p; }
  void SetScreenSize(glm::vec2 s) { screen_ = s; }
  /// Lets go at once of every axis, key and mouse button held (without a
  /// "went up"), and queues each pressed again, due at once, before what
  /// was queued: the state from here is what timed input makes it, so a
  /// record of the timed input from here holds what was held.
  void PressHeldAgain();
  /// Ends the frame: clears the one-frame "down" and "up" flags.
  [[gnu::hot]] void EndFrame();

  // --- timed events ---
  /// Queues an event to be applied when the physics reaches its time (in
  /// the order of their times; equal times keep the order they came in).
  void Queue(InputEvent e);
  /// Queues an event of a replay's tape: taken even while the player's are not.
  void QueueRecorded(InputEvent e);
  /// While off, the player's timed events (`Queue`) are dropped: a replay
  /// works the bats alone.
  void SetPlayerInput(bool on) { playerInput_ = on; }
  /// Events queued and not yet applied, earliest first.
  const std::deque<InputEvent>& queued() const { return queued_; }
  /// Applies an event now. A control event goes to `control` (the scene
  /// presses or releases the widget).
  using ControlHandler = std::function<void(const std::string& id, bool pressed)>;
  void Apply(const InputEvent& e, const ControlHandler& control = {});
  /// Applies, in order, the queued events stamped at or before `until`,
  /// calling `applied` after each. A press and the release of the same
  /// thing never take effect together: the release waits for the next
  /// call, so a tap shorter than a step still moves the bat for a step.
  /// Returns how many were applied.
  std::size_t ApplyDue(double until, const ControlHandler& control,
                       const std::function<void(const InputEvent&)>& applied = {});

 private:
  std::map<std::string, float, std::less<>> axes_;
  std::set<std::string, std::less<>> held_, down_, up_;
  bool mouseHeld_[3] = {false, false, false};
  bool mouseDown_[3] = {false, false, false};
  glm::vec2 mouse_{0.0f, 0.0f};
  glm::vec2 screen_{540.0f, 960.0f};
  std::deque<InputEvent> queued_;
  bool playerInput_ = true;
};

}  // namespace fc
