/*
 * Holds the current input state and a queue of timed events sorted by time. Queue and
 * QueueRecorded put events in, and ApplyDue takes them from the front and passes each to Apply,
 * which changes the state through the same methods a direct caller uses. The one-frame flags set
 * on the way last until EndFrame clears them.
 */
#include "engine/Input.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace fc {

float Input::Axis(std::string_view name) const {
  // Read by every bat every frame among the few axes a table names: the
  // lengths are compared before any letter, and most names differ in length.
  for (const auto& [axis, value] : axes_)
    if (axis.size() == name.size() && axis == name) return value;
  return 0.0f;
}

void Input::PressKey(const std::string& name) {
  // insert reports false for a key already held, so a repeated press does not count as going down
  // again.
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

void Input::PressHeldAgain() {
  std::vector<InputEvent> again;
  const auto add = [&again](InputEvent::Kind kind, const std::string& name, int button, float value) {
    InputEvent e;
    // Minus infinity sorts before every finite time and is due at whatever time ApplyDue is next
    // given.
    e.at = -std::numeric_limits<double>::infinity();
    e.kind = kind;
    e.name = name;
    e.button = button;
    e.value = value;
    again.push_back(std::move(e));
  };
  for (const auto& [name, value] : axes_)
    if (value != 0.0f) add(InputEvent::Kind::Axis, name, -1, value);
  for (const std::string& name : held_) add(InputEvent::Kind::Key, name, -1, 1.0f);
  for (int b = 0; b < 3; ++b)
    if (mouseHeld_[b]) add(InputEvent::Kind::Mouse, "", b, 1.0f);
  axes_.clear();
  held_.clear();
  down_.clear();
  up_.clear();
  for (int b = 0; b < 3; ++b) mouseHeld_[b] = mouseDown_[b] = false;
  // Inserted straight into the queue, not through Queue, which would drop them while the player's
  // input is off. The front is their sorted place, as their time is the lowest there is.
  queued_.insert(queued_.begin(), again.begin(), again.end());
}

void Input::Queue(InputEvent e) {
  if (!playerInput_) return;
  QueueRecorded(std::move(e));
}

void Input::QueueRecorded(InputEvent e) {
  // upper_bound finds the place after all events with the same time, which keeps equal times in
  // order of arrival.
  auto after = std::upper_bound(queued_.begin(), queued_.end(), e.at,
                                [](double at, const InputEvent& q) { return at < q.at; });
  queued_.insert(after, std::move(e));
}

void Input::Apply(const InputEvent& e, const ControlHandler& control) {
  const bool down = e.value != 0.0f;
  switch (e.kind) {
    case InputEvent::Kind::Axis: SetAxis(e.name, e.value); break;
    case InputEvent::Kind::Key: down ? PressKey(e.name) : ReleaseKey(e.name); break;
    case InputEvent::Kind::Mouse: SetMouseButton(e.button, down); break;
    case InputEvent::Kind::Control:
      if (control) control(e.name, down);
      break;
  }
}

std::size_t Input::ApplyDue(double until, const ControlHandler& control,
                            const std::function<void(const InputEvent&)>& applied) {
  // What this call pressed, by kind and name: its release waits.
  std::vector<std::pair<InputEvent::Kind, std::string>> pressedNow;
  std::size_t n = 0;
  while (!queued_.empty() && queued_.front().at <= until) {
    const InputEvent& e = queued_.front();
    // Mouse events are told apart by button number, the others by name.
    const std::pair<InputEvent::Kind, std::string> what(
        e.kind, e.kind == InputEvent::Kind::Mouse ? std::to_string(e.button) : e.name);
    const bool pressedHere = std::find(pressedNow.begin(), pressedNow.end(), what) != pressedNow.end();
    // Stopping, not skipping, also holds back whatever is queued behind the release, so order is
    // kept. With a press at 0.010, its release at 0.012 and until at 0.016, this call applies the
    // press and the next one the release.
    if (pressedHere && !e.press()) break;
    if (e.press()) pressedNow.push_back(what);
    // Moved out before pop_front, which ends the life of what e refers to; Apply and applied then
    // work on a local event, even if they add to the queue.
    const InputEvent event = std::move(queued_.front());
    queued_.pop_front();
    Apply(event, control);
    if (applied) applied(event);
    ++n;
  }
  return n;
}

}  // namespace fc
