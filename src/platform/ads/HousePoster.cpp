/*
 * Paints an opaque picture pixel by pixel: a vertical gradient, an elliptical line over it, a
 * shaded disc over both, and last a scatter of bright dots that keep off the disc. Nothing but the
 * width and height goes in, so equal sizes give equal pictures.
 */
#include "platform/ads/HousePoster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Ui.h"

namespace fc {

namespace {

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

/// A small fixed sequence of pseudo-random numbers: the same sky every time.
struct Sky {
  // The seed must not be zero: the shifts and xors would then give zero for ever.
  std::uint32_t state = 0x9e3779b9u;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state % 10000u) / 10000.0f;
  }
};

}  // namespace

std::shared_ptr<Image> HousePoster::Make(int width, int height) {
  auto image = std::make_shared<Image>();
  // A zero or negative size becomes one pixel, so the divisions by `h` and `ring` below stay
  // defined.
  image->width = std::max(width, 1);
  image->height = std::max(height, 1);
  // The fill also sets alpha to 255; `put` writes only the three colours.
  image->rgba.assign(static_cast<std::size_t>(image->width) * image->height * 4, 255);
  const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
  const Rgb top{0.05f, 0.04f, 0.20f}, bottom{0.30f, 0.10f, 0.42f};
  const Rgb gold{1.0f, 0.80f, 0.30f}, planet{0.20f, 0.55f, 0.85f};
  const float cx = w * 0.5f, cy = h * 0.55f, ring = std::min(w, h) * 0.36f, body = std::min(w, h) * 0.14f;
  auto put = [&](int x, int y, Rgb c) {
    std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
    p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
    p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
    p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
  };
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      Rgb c = Mix(top, bottom, fy / h);
      // The orbit: a tilted ellipse, a soft gold line.
      const float ex = (fx - cx) / ring, ey = (fy - cy) / (ring * 0.38f);
      // Distance from the ellipse as a share of its radius: 0 is full gold, 0.025 half gold, 0.05
      // none.
      const float line = std::abs(std::sqrt(ex * ex + ey * ey) - 1.0f);
      if (line < 0.05f) c = Mix(c, gold, 1.0f - line / 0.05f);
      // The planet, lit from the top left.
      const float d = std::hypot(fx - cx, fy - cy);
      if (d < body) {
        const float light = 0.55f + 0.45f * std::max(0.0f, ((cx - fx) + (cy - fy)) / (body * 1.6f));
        c = Rgb{planet.r * light, planet.g * light, planet.b * light};
      }
      put(x, y, c);
    }
  Sky sky;
  // One try for each 180 pixels: 400 by 200 gives 444, and a picture under 180 pixels has none.
  for (int i = 0; i < image->width * image->height / 180; ++i) {
    const int x = static_cast<int>(sky.Next() * (w - 1.0f)), y = static_cast<int>(sky.Next() * (h - 1.0f));
    const float bright = 0.5f + 0.5f * sky.Next();
    if (std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) > body)
      put(x, y, Rgb{bright, bright, bright * 0.9f});
  }
  image->version = 1;
  return image;
}

}  // namespace fc
