/*
 * Translates SDL events into queued game events. Handle notes the event's time, picks the case and
 * names the physical source (a key, finger, pad button, trigger or the mouse). Bats and game keys
 * then go through HoldBy, which keeps a set of sources for each and queues only the changes of the
 * whole, while on-screen buttons remember which pointer pressed them. ReleaseAll goes back through
 * the same paths, so the sets and the game agree afterwards.
 */
#include "platform/window/InputMapper.h"

#include <SDL.h>

#include "engine/Input.h"

namespace fc {

namespace {

// What a binding drives: a bat's axis, or a named game key.
enum class Target { LeftBat, RightBat, Key };

struct KeyBinding {
  SDL_Keycode key;
  Target target;
  const char* name;  // the game key, for Target::Key
};

// Several rows may share a target. Each key is its own source, so Left Shift and Z can hold the
// left bat together.
const KeyBinding kKeys[] = {
    {SDLK_LSHIFT, Target::LeftBat, nullptr},     {SDLK_z, Target::LeftBat, nullptr},
    {SDLK_LEFT, Target::LeftBat, nullptr},       {SDLK_RSHIFT, Target::RightBat, nullptr},
    {SDLK_m, Target::RightBat, nullptr},         {SDLK_RIGHT, Target::RightBat, nullptr},
    {SDLK_DOWN, Target::Key, KeyName::Down},     {SDLK_ESCAPE, Target::Key, KeyName::Escape},
    {SDLK_c, Target::Key, KeyName::C},           {SDLK_LALT, Target::Key, KeyName::LeftAlt},
    {SDLK_RALT, Target::Key, KeyName::RightAlt}, {SDLK_F3, Target::Key, KeyName::F3},
    {SDLK_F8, Target::Key, KeyName::Mute},
};

struct PadBinding {
  int button;  // SDL_GameControllerButton
  Target target;
  const char* name;
};

const PadBinding kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Target::LeftBat, nullptr},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Target::RightBat, nullptr},
    {SDL_CONTROLLER_BUTTON_A, Target::Key, KeyName::Down},
    {SDL_CONTROLLER_BUTTON_START, Target::Key, KeyName::Escape},
};

/// A trigger counts as held past half its travel.
constexpr Sint16 kTriggerHeld = 16384;

// SDL numbers the middle button 2 and the right one 3; the game has right as 1 and middle as 2.
// Other buttons give -1 and are dropped by the caller.
int MouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

InputMapper::~InputMapper() { CloseGamepads(); }

void InputMapper::CloseGamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
}

void InputMapper::OpenGamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* pad = SDL_GameControllerOpen(i))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

namespace {

/// Adds or drops `source` among what holds one thing down, and queues an
/// event at `at` only when the thing as a whole went down or up: two
/// sources held together make one press.
void HoldBy(Input& input, std::set<std::string>& sources, const std::string& source, bool held, double at,
            InputEvent::Kind kind, const std::string& name) {
  const bool before = !sources.empty();
  if (held)
    sources.insert(source);
  else
    sources.erase(source);
  const bool after = !sources.empty();
  // With Left Shift down, then Z down, then Shift up, then Z up, only the first and last steps
  // change emptiness: one event of 1 and one of 0. Releasing a source that was never added also
  // ends here, so a stray release is harmless.
  if (before == after) return;
  InputEvent e;
  e.at = at;
  e.kind = kind;
  e.name = name;
  e.value = after ? 1.0f : 0.0f;
  input.Queue(std::move(e));
}

}  // namespace

void InputMapper::Hold(Input& input, const std::string& source, Bat bat, bool held) {
  HoldBy(input, bats_[bat == Bat::Left ? 0 : 1], source, held, at_, InputEvent::Kind::Axis,
         bat == Bat::Left ? AxisName::LeftBat : AxisName::RightBat);
}

// On a press the point decides the button; on a release the point is ignored and the remembered id
// is used, so a pointer that slid off still lets go of the button it pressed.
void InputMapper::HoldButton(Input& input, const std::string& source, glm::vec2 at, bool down) {
  std::string id;
  if (down) {
    id = holdButtonAt_ ? holdButtonAt_(at) : std::string();
    if (id.empty()) return;
    buttonSources_[source] = id;
  } else {
    auto it = buttonSources_.find(source);
    if (it == buttonSources_.end()) return;
    id = it->second;
    buttonSources_.erase(it);
  }
  InputEvent e;
  e.at = at_;
  e.kind = InputEvent::Kind::Control;
  e.name = id;
  e.value = down ? 1.0f : 0.0f;
  input.Queue(std::move(e));
}

void InputMapper::GameKey(Input& input, const std::string& source, const char* key, bool down) {
  HoldBy(input, keySources_[key], source, down, at_, InputEvent::Kind::Key, key);
}

void InputMapper::Handle(const SDL_Event& e, Input& input, bool uiWantsKeyboard, bool uiWantsMouse,
                         const HitTest& overUi, glm::vec2 windowSize, double at) {
  // Hold, GameKey and HoldButton stamp their events with this, so it must be set before any of
  // them runs.
  at_ = at;
  input.SetScreenSize(windowSize);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // Only presses are filtered. A release goes through even while a text field has the
      // keyboard, or a key held before typing began would stay down.
      if (down && (e.key.repeat || uiWantsKeyboard)) return;
      const std::string source = "key:" + std::to_string(e.key.keysym.sym);
      for (const KeyBinding& b : kKeys) {
        if (b.key != e.key.keysym.sym) continue;
        if (b.target == Target::Key)
          GameKey(input, source, b.name, down);
        else
          Hold(input, source, b.target == Target::LeftBat ? Bat::Left : Bat::Right, down);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      // SDL counts y from the top and the game from the bottom: in a window 600 high, y = 100
      // becomes 500.
      input.SetMousePosition({static_cast<float>(e.motion.x), windowSize.y - static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches come as fingers; the mouse copies SDL makes of them are left out.
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      const int b = MouseButton(e.button.button);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (b < 0) return;
      const glm::vec2 at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (b == 0) HoldButton(input, "mouse", at, down);
      // The bat is taken from `mouseBat_`, not from where the button came up, so dragging across
      // the middle or a change by SetTable in between still releases the right one.
      if (b == 0 && !down && mouseBat_ >= 0) {
        Hold(input, "mouse", mouseBat_ == 0 ? Bat::Left : Bat::Right, false);
        mouseBat_ = -1;
      } else if (b == 0 && down && mouseSwings_ && !(overUi && overUi(at))) {
        // Like a finger: the left or the right half of the table.
        const float middle = middleX_ >= 0.0f ? middleX_ : windowSize.x * 0.5f;
        mouseBat_ = at.x < middle ? 0 : 1;
        Hold(input, "mouse", mouseBat_ == 0 ? Bat::Left : Bat::Right, true);
      }
      // Checked after the bat and button handling above, and for presses only, so a release over a
      // widget still reaches the game.
      if (down && uiWantsMouse) return;
      input.SetMousePosition({at.x, windowSize.y - at.y});
      InputEvent m;
      m.at = at_;
      m.kind = InputEvent::Kind::Mouse;
      m.button = b;
      m.value = down ? 1.0f : 0.0f;
      input.Queue(std::move(m));
      break;
    }
    case SDL_FINGERDOWN: {
      // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide is x
      // = 200, left of the default middle at 400.
      const glm::vec2 at(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y);
      if (overUi && overUi(at)) return;
      const std::string source = "finger:" + std::to_string(e.tfinger.fingerId);
      HoldButton(input, source, at, true);
      const float middle = middleX_ >= 0.0f ? middleX_ : windowSize.x * 0.5f;
      const Bat bat = at.x < middle ? Bat::Left : Bat::Right;
      // Remembered so that lifting the finger frees this bat, wherever the finger has moved to.
      fingers_[static_cast<long long>(e.tfinger.fingerId)] = bat;
      Hold(input, source, bat, true);
      break;
    }
    case SDL_FINGERUP: {
      const std::string source = "finger:" + std::to_string(e.tfinger.fingerId);
      HoldButton(input, source, {}, false);
      auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId));
      // A finger that went down on a widget was never recorded and holds no bat.
      if (it == fingers_.end()) return;
      Hold(input, source, it->second, false);
      fingers_.erase(it);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index in this event but an instance id in the removal event, so the
      // map is keyed by the instance id.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      // The pad's id is part of the source, so the same button on two pads counts as two holders.
      const std::string source = "pad:" + std::to_string(e.cbutton.which) + ":" + std::to_string(e.cbutton.button);
      for (const PadBinding& b : kPadButtons) {
        if (b.button != e.cbutton.button) continue;
        if (b.target == Target::Key)
          GameKey(input, source, b.name, down);
        else
          Hold(input, source, b.target == Target::LeftBat ? Bat::Left : Bat::Right, down);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const bool left = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
      if (!left && e.caxis.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
      // A trigger sends many events as it travels, but HoldBy queues one only as the value crosses
      // the threshold: 16384 is still up, 16385 is held.
      Hold(input, "trigger:" + std::to_string(e.caxis.which) + (left ? ":l" : ":r"), left ? Bat::Left : Bat::Right,
           e.caxis.value > kTriggerHeld);
      break;
    }
    default: break;
  }
}

void InputMapper::ReleaseAll(Input& input, double at) {
  at_ = at;
  for (int i = 0; i < 2; ++i) {
    // Copied because Hold erases from the set being walked; the same goes for the buttons and keys
    // below.
    const std::set<std::string> sources = bats_[i];
    for (const std::string& source : sources) Hold(input, source, i == 0 ? Bat::Left : Bat::Right, false);
  }
  const auto buttons = buttonSources_;
  for (const auto& [source, id] : buttons) HoldButton(input, source, {}, false);
  // The bats were let go above. With the record cleared, a later finger-up finds nothing to
  // release.
  fingers_.clear();
  mouseBat_ = -1;
  for (auto& [key, sources] : keySources_) {
    const std::set<std::string> holding = sources;
    for (const std::string& source : holding) GameKey(input, source, key.c_str(), false);
  }
  // Mouse buttons have no set of holders here, so a release is queued for all three, held or not.
  for (int b = 0; b < 3; ++b) {
    InputEvent m;
    m.at = at;
    m.kind = InputEvent::Kind::Mouse;
    m.button = b;
    m.value = 0.0f;
    input.Queue(std::move(m));
  }
}

}  // namespace fc
