/*
 * Feeds pointer and key events to an X server through one connection and reads pixels back from
 * its root window. Open has to succeed first, as the other methods use the connection without
 * checking it. The input methods flush Xlib's buffer, since no reply is awaited that would do so,
 * and then sleep, so a call returns only after the game has had time to react. Click and Tap are
 * made of these single steps.
 */
#include "window/XTestInput.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace fc::test {

namespace {
/// A person's hand is not instant: the game sees each event in its own frames.
void Beat() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }
}  // namespace

XTestInput::~XTestInput() {
  if (display_) XCloseDisplay(display_);
}

bool XTestInput::Open(const std::string& display, std::string* why) {
  display_ = XOpenDisplay(display.c_str());
  if (!display_) {
    *why = "cannot connect to the X server " + display;
    return false;
  }
  // The query wants all four out-pointers; only its yes or no is used.
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    *why = "the X server has no XTest extension";
    return false;
  }
  return true;
}

void XTestInput::MoveTo(glm::vec2 at) {
  // Screen -1 means the one the pointer is on. The last argument is a delay in milliseconds, and
  // CurrentTime is 0, so the event goes out without one.
  XTestFakeMotionEvent(display_, -1, static_cast<int>(at.x), static_cast<int>(at.y), CurrentTime);
  XFlush(display_);
  Beat();
}

void XTestInput::Button(int button, bool down) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
  XFlush(display_);
  Beat();
}

void XTestInput::Click(glm::vec2 at) {
  MoveTo(at);
  Button(1, true);
  Beat();  // a frame sees the button down, however slow it is
  Button(1, false);
}

void XTestInput::Key(const std::string& name, bool down) {
  const KeySym sym = XStringToKeysym(name.c_str());
  // XTest presses a key, not a symbol: where "a" and "A" share a keycode, the capital needs
  // Shift_L held by a Key call of its own.
  const KeyCode code = XKeysymToKeycode(display_, sym);
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  XFlush(display_);
  Beat();
}

void XTestInput::Tap(const std::string& name) {
  Key(name, true);
  Beat();  // held across a few frames, as a finger does
  Key(name, false);
}

void XTestInput::FocusWindowAt(glm::vec2 at) {
  const Window root = DefaultRootWindow(display_);
  int x = 0, y = 0;
  Window child = None;
  // Root to root leaves the coordinates as they are; the call is made for `child`, the root's
  // direct child under the point, or None over bare background.
  XTranslateCoordinates(display_, root, root, static_cast<int>(at.x), static_cast<int>(at.y), &x, &y, &child);
  if (child == None) return;
  XSetInputFocus(display_, child, RevertToPointerRoot, CurrentTime);
  XFlush(display_);
  Beat();
}

void XTestInput::FocusNothing() {
  // With the focus on None the server drops key events until a focus is set again.
  XSetInputFocus(display_, None, RevertToNone, CurrentTime);
  XFlush(display_);
  Beat();
}

Picture XTestInput::Grab(glm::ivec2 at, glm::ivec2 size) const {
  Picture pic;
  // The rectangle must lie within the screen, or the server answers with a BadMatch error instead
  // of an image.
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), at.x, at.y, static_cast<unsigned>(size.x),
                            static_cast<unsigned>(size.y), AllPlanes, ZPixmap);
  if (!image) return pic;
  pic.width = size.x;
  pic.height = size.y;
  pic.rgb.reserve(static_cast<std::size_t>(size.x) * size.y * 3);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      // The shifts fit a 24-bit visual with red on top: 0x336699 gives the bytes 0x33, 0x66, 0x99.
      const unsigned long p = XGetPixel(image, x, y);
      pic.rgb.push_back(static_cast<unsigned char>((p & image->red_mask) >> 16));
      pic.rgb.push_back(static_cast<unsigned char>((p & image->green_mask) >> 8));
      pic.rgb.push_back(static_cast<unsigned char>(p & image->blue_mask));
    }
  XDestroyImage(image);
  return pic;
}

}  // namespace fc::test
