#include "engine/Input.h"

namespace fc {

float Input::Axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::PressKey(const std::string& name) {
  if (held_.insert(name).second) down_.insert(name);
}

void Input::ReleaseKey(const std::string& name) {
  if (held_.erase(name) > 0) up_.insert(name);
}

void Input::SetMouseButton(int b, bool held) {
  if (b < 0 || b >= 3) return;
  if (held && !mouseHeld_[b]) mouseDown_[b] = true;
  mouseHeld_[b] = held;
}

void Input::EndFrame() {
  down_.clear();
  up_.clear();
  for (bool& d : mouseDown_) d = false;
}

}  // namespace fc
