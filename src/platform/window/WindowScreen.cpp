/*
 * Reads the last frame back through the render targets, handing them the two callbacks that redraw
 * it, and saves it as a PNG.
 */
#include "platform/window/WindowScreen.h"

#include "platform/files/FileReplace.h"

#include "platform/window/RenderTargets.h"

namespace fc {

int WindowScreen::width() const { return targets_.width(); }
int WindowScreen::height() const { return targets_.height(); }

bool WindowScreen::Capture(std::vector<std::uint8_t>& rgb) { return targets_.Read(rgb, drawTable_, drawScreens_); }

bool WindowScreen::SavePng(const std::string& path, std::string* error) {
  std::vector<std::uint8_t> rgb;
  // Capturing comes first, so a failed capture leaves the file at path untouched.
  if (!Capture(rgb)) {
    if (error) *error = "no frame has been drawn yet";
    return false;
  }
  return FileReplace::WritePng(path, width(), height(), rgb, 0644, error);
}

}  // namespace fc
