#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace fc {

class Widget;

/// The `Screen` service of a run without a window: a picture of the widget
/// model as it stands (every shown screen's texts, buttons boxed, the
/// question or full-screen ad on top last), drawn with a plain bitmap font.
/// No table: that needs the window. Enough for a shared picture to show
/// the moment it was taken.
class ModelScreen : public Screen {
 public:
  ModelScreen(const UiModel& ui, int width, int height) : ui_(ui), width_(width), height_(height) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool Capture(std::vector<std::uint8_t>& rgb) override;

 private:
  void DrawScreen(const Widget& panel, std::vector<std::uint8_t>& rgb, int& y) const;
  void DrawText(std::vector<std::uint8_t>& rgb, int x, int y, const std::string& text,
                const std::uint8_t colour[3]) const;
  void Fill(std::vector<std::uint8_t>& rgb, int x0, int y0, int x1, int y1, const std::uint8_t colour[3]) const;

  const UiModel& ui_;
  int width_;
  int height_;
};

}  // namespace fc
