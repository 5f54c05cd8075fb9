#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace fc {

class Input;

/// Turns the window's events into the game's `Input`:
///
///   | source                                   | game input                 |
///   | Left Shift, Z, Left arrow (held)         | axis LeftBat = 1           |
///   | Right Shift, M, Right arrow (held)       | axis RightBat = 1          |
///   | Down arrow                               | key Down (the plunger)     |
///   | Escape, C, Left Alt, Right Alt           | keys Escape, C, LeftAlt, RightAlt |
///   | a finger on the left / right half        | LeftBat / RightBat while it stays down |
///   | the left mouse button held there         | the same, unless the view is steered by the mouse |
///   | gamepad shoulders or triggers            | LeftBat / RightBat         |
///   | gamepad A / Start                        | key Down / key Escape      |
///   | mouse buttons 0 left, 1 right, 2 middle  | mouse buttons, position with origin bottom-left |
///
/// A bat axis is 1 while any of its sources is held and 0 otherwise; it is
/// written only when the user changes it, so a script or the autoplay
/// player can set the axes between the user's presses. A tap shorter than
/// a frame still holds the bat for one frame. Keys typed into a text field
/// (`uiWantsKeyboard`) and clicks or touches on the screens' widgets press
/// nothing in the game; letting go of a key always reaches the game. The
/// halves are those of the table as drawn (`SetTable`), not of the window.
class InputMapper {
 public:
  /// Tells whether a point (window coordinates, origin top-left) is on a
  /// widget of the screens.
  using HitTest = std::function<bool(glm::vec2)>;

  InputMapper() = default;
  InputMapper(const InputMapper&) = delete;
  InputMapper& operator=(const InputMapper&) = delete;
  ~InputMapper();

  /// Feeds one event. `windowSize` is in window coordinates.
  void Handle(const SDL_Event& e, Input& input, bool uiWantsKeyboard, bool uiWantsMouse, const HitTest& overUi,
              glm::vec2 windowSize);
  /// Where the table is drawn: the x (window units) between its halves, and
  /// whether the left mouse button swings the bats there (not while the
  /// view is one the mouse turns and moves).
  void SetTable(float middleX, bool mouseSwingsBats) {
    middleX_ = middleX;
    mouseSwings_ = mouseSwingsBats;
  }
  /// Writes the bat axes that changed since the last call.
  void Apply(Input& input);
  /// Lets go of everything held (the window lost focus).
  void ReleaseAll(Input& input);

  /// Opens the gamepads plugged in before the window opened.
  void OpenGamepads();
  /// Closes them (before SDL's game controller system stops).
  void CloseGamepads();

 private:
  enum class Bat { Left, Right };
  struct BatState {
    std::set<std::string> sources;  // what holds it now
    bool tapped = false;            // pressed since the last Apply
    bool changed = false;           // the user did something since the last Apply
  };
  void Hold(const std::string& source, Bat bat, bool held);
  void GameKey(Input& input, const std::string& source, const char* key, bool down);

  BatState bats_[2];
  std::map<std::string, std::set<std::string>> keySources_;  // game key → the sources holding it
  std::map<long long, Bat> fingers_;      // finger id → the bat it holds
  int mouseBat_ = -1;                     // the bat the left mouse button holds, -1 none
  float middleX_ = -1.0f;                 // < 0: the middle of the window
  bool mouseSwings_ = true;
  std::map<int, _SDL_GameController*> pads_;
};

}  // namespace fc
