#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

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
/// Nothing is written at once: every change is queued on the `Input`,
/// stamped with the event's time (`at`, the scene's real clock), and the
/// scene applies it at the physics step it happened in. A bat axis is 1
/// while any of its sources is held and 0 otherwise; it is queued only
/// when the user changes it, so a script or the autoplay player can set the
/// axes between the user's presses. A press on an on-screen bat button
/// (a held button, `SetHoldButtons`) is queued as a control event for the
/// button, so the button presses its bat at the same step. Keys typed into a text field
/// (`uiWantsKeyboard`) and clicks or touches on the screens' widgets press
/// nothing in the game; letting go of a key always reaches the game. The
/// halves are those of the table as drawn (`SetTable`), not of the window.
class InputMapper {
 public:
  /// Tells whether a point (window coordinates, origin top-left) is on a
  /// widget of the screens.
  using HitTest = std::function<bool(glm::vec2)>;
  /// The id of the held button (an on-screen bat button) at a point, or "".
  using ButtonAt = std::function<std::string(glm::vec2)>;

  InputMapper() = default;
  InputMapper(const InputMapper&) = delete;
  InputMapper& operator=(const InputMapper&) = delete;
  ~InputMapper();

  /// Feeds one event that happened at `at` (the scene's real clock).
  /// `windowSize` is in window coordinates.
  void Handle(const SDL_Event& e, Input& input, bool uiWantsKeyboard, bool uiWantsMouse, const HitTest& overUi,
              glm::vec2 windowSize, double at = 0.0);
  void SetHoldButtons(ButtonAt buttonAt) { holdButtonAt_ = std::move(buttonAt); }
  /// Where the table is drawn: the x (window units) between its halves, and
  /// whether the left mouse button swings the bats there (not while the
  /// view is one the mouse turns and moves).
  void SetTable(float middleX, bool mouseSwingsBats) {
    middleX_ = middleX;
    mouseSwings_ = mouseSwingsBats;
  }
  /// Lets go of everything held (the window lost focus at `at`).
  void ReleaseAll(Input& input, double at = 0.0);

  /// Opens the gamepads plugged in before the window opened.
  void OpenGamepads();
  /// Closes them (before SDL's game controller system stops).
  void CloseGamepads();

 private:
  enum class Bat { Left, Right };
  void Hold(Input& input, const std::string& source, Bat bat, bool held);
  void GameKey(Input& input, const std::string& source, const char* key, bool down);
  /// A pointer (`source`) going down on, or up from, a held button.
  void HoldButton(Input& input, const std::string& source, glm::vec2 at, bool down);

  std::set<std::string> bats_[2];                     // what holds each bat now
  std::map<std::string, std::string> buttonSources_;  // pointer → the held button it presses
  ButtonAt holdButtonAt_;
  double at_ = 0.0;                                          // the time of the event being handled
  std::map<std::string, std::set<std::string>> keySources_;  // game key → the sources holding it
  std::map<long long, Bat> fingers_;                         // finger id → the bat it holds
  int mouseBat_ = -1;                                        // the bat the left mouse button holds, -1 none
  float middleX_ = -1.0f;                                    // < 0: the middle of the window
  bool mouseSwings_ = true;
  std::map<int, _SDL_GameController*> pads_;
};

}  // namespace fc
