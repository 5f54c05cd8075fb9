#include "platform/window/WindowScreen.h"

#include <stb/stb_image_write.h>

#include "platform/window/RenderTargets.h"

namespace fc {

int WindowScreen::width() const { return targets_.width(); }
int WindowScreen::height() const { return targets_.height(); }

bool WindowScreen::Capture(std::vector<std::uint8_t>& rgb) { return targets_.Read(rgb); }

bool WindowScreen::SavePng(const std::string& path, std::string* error) {
  std::vector<std::uint8_t> rgb;
  if (!Capture(rgb)) {
    if (error) *error = "no frame has been drawn yet";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width(), height(), 3, rgb.data(), width() * 3)) {
    if (error) *error = "cannot write the picture to " + path;
    return false;
  }
  return true;
}

}  // namespace fc
