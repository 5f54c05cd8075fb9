#pragma once

#include <map>
#include <set>
#include <string>

#include <glm/vec2.hpp>

namespace fc {

/// Names of the keys the game reads. The window maps physical keys to
/// these; scripts name them directly (`key down Down`).
namespace KeyName {
inline constexpr const char* Down = "Down";
inline constexpr const char* Escape = "Escape";
inline constexpr const char* C = "C";
inline constexpr const char* LeftAlt = "LeftAlt";
inline constexpr const char* RightAlt = "RightAlt";
inline constexpr const char* Mute = "Mute";  ///< F8: all sound off and on again
/// Every key name above: a script may name only these.
inline constexpr const char* All[] = {Down, Escape, C, LeftAlt, RightAlt, Mute};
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
class Input {
 public:
  // --- read by behaviours ---
  float Axis(const std::string& name) const;
  bool Held(const std::string& name) const { return held_.count(name) > 0; }
  bool Pressed(const std::string& name) const { return down_.count(name) > 0; }
  bool Released(const std::string& name) const { return up_.count(name) > 0; }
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
  /// Ends the frame: clears the one-frame "down" and "up" flags.
  void EndFrame();

 private:
  std::map<std::string, float> axes_;
  std::set<std::string> held_, down_, up_;
  bool mouseHeld_[3] = {false, false, false};
  bool mouseDown_[3] = {false, false, false};
  glm::vec2 mouse_{0.0f, 0.0f};
  glm::vec2 screen_{540.0f, 960.0f};
};

}  // namespace fc
