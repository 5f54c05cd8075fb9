#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "window/Picture.h"

typedef struct _XDisplay Display;

namespace fc::test {

/// A person at an X server: real pointer and key events through the XTest
/// extension (the server sees them as coming from its own devices), and
/// what the screen shows, read back from the server.
class XTestInput {
 public:
  XTestInput() = default;
  XTestInput(const XTestInput&) = delete;
  XTestInput& operator=(const XTestInput&) = delete;
  ~XTestInput();

  /// Connects to `display` (":N"); false with the reason when it cannot.
  bool Open(const std::string& display, std::string* why);

  /// Screen coordinates, origin top-left of the screen.
  void MoveTo(glm::vec2 at);
  void Button(int button, bool down);  ///< 1 left, 2 middle, 3 right
  void Click(glm::vec2 at);
  /// A key by its X name ("Tab", "Return", "Escape", "Shift_L", "Down").
  void Key(const std::string& name, bool down);
  void Tap(const std::string& name);

  /// Gives the keyboard focus to the top-level window at `at`, as a window
  /// manager does when the person clicks into it.
  void FocusWindowAt(glm::vec2 at);
  /// Takes the keyboard focus from every window, as going to another
  /// program does.
  void FocusNothing();

  /// What a part of the screen shows.
  Picture Grab(glm::ivec2 at, glm::ivec2 size) const;

 private:
  Display* display_ = nullptr;
};

}  // namespace fc::test
