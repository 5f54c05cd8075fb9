/*
 * Renders a share card into a packed RGB buffer, each layer over the last: background, text on the
 * left, then the chart with its grid, axes, target, run line and wicket marks. Paint turns balls
 * and scores into pixels with one mapping, `at`. All drawing ends in Canvas::Blend, which clips,
 * so callers may pass points off the picture. The fonts are loaded once and kept between cards; if
 * that fails, the text steps are skipped and the chart is still drawn.
 */
#include "platform/desktop/CardPicture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/InningsCharts.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wcast-qual"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace fc {

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};
// The screens' colours (see the window's theme).
constexpr Rgb kOutfield{13, 69, 36}, kCard{10, 51, 28}, kPlot{0, 15, 8}, kCream{247, 240, 214}, kGold{255, 212, 107},
    kRed{199, 33, 31}, kFaint{60, 88, 66};

/// A picture to draw on, clipped to its edges.
class Canvas {
 public:
  explicit Canvas(std::vector<std::uint8_t>& rgb) : rgb_(rgb) {
    // Sizes and blackens the caller's buffer, whatever it held. The canvas keeps a reference, so
    // the vector must outlive it and not be resized meanwhile.
    rgb_.assign(static_cast<std::size_t>(ShareCard::kWidth) * ShareCard::kHeight * 3, 0);
  }
  // Mixes `c` into the pixel: 100 towards 200 at alpha 0.25 gives 125. Alpha of zero or less draws
  // nothing and more than 1 counts as 1; Disc relies on both.
  void Blend(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= ShareCard::kWidth || y >= ShareCard::kHeight || alpha <= 0.0f) return;
    std::uint8_t* p = &rgb_[(static_cast<std::size_t>(y) * ShareCard::kWidth + static_cast<std::size_t>(x)) * 3];
    const float a = std::min(alpha, 1.0f);
    p[0] = static_cast<std::uint8_t>(std::lround(p[0] + (c.r - p[0]) * a));
    p[1] = static_cast<std::uint8_t>(std::lround(p[1] + (c.g - p[1]) * a));
    p[2] = static_cast<std::uint8_t>(std::lround(p[2] + (c.b - p[2]) * a));
  }
  // `x1` and `y1` are exclusive.
  void Fill(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Blend(x, y, c, 1.0f);
  }
  /// A disc, its edge smoothed over a pixel.
  void Disc(float cx, float cy, float r, Rgb c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
      for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
        const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
        // Full colour up to r - 0.5, nothing from r + 0.5: with r = 6, a pixel centre 6.25 away
        // gets alpha 0.25.
        Blend(x, y, c, r + 0.5f - d);
      }
  }
  /// A line `width` wide, as discs along it.
  void Line(float x0, float y0, float x1, float y1, float width, Rgb c) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    // About one step a pixel, and at least one, so a line of no length still draws its disc and
    // `t` never divides by zero.
    const int n = std::max(1, static_cast<int>(length / 1.0f));
    for (int i = 0; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * 0.5f, c);
    }
  }

 private:
  std::vector<std::uint8_t>& rgb_;
};

/// The next code point of `text` at `i` (a byte that starts no UTF-8 sequence reads as '?').
std::uint32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t b = byte(i++);
  // The lead byte's top bits tell how many bytes follow: 0xC3 >> 5 is 6, so one more.
  int more = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (more < 0) return '?';
  // Keeps the lead byte's payload bits. For C3 A9 that is 3, and the loop makes (3 << 6) | 0x29 =
  // 0xE9.
  std::uint32_t cp = more == 0 ? b : b & (0x3f >> more);
  for (; more > 0; --more) {
    // The byte that breaks a sequence is not consumed, so the next call starts on it.
    if (i >= text.size() || (byte(i) >> 6) != 2) return '?';
    cp = (cp << 6) | (byte(i++) & 0x3f);
  }
  return cp;
}

}  // namespace

// Each stbtt_fontinfo points into its byte vector, so the bytes must stay unchanged and in place
// as long as the font is used.
struct CardPicture::Fonts {
  std::vector<unsigned char> regularBytes, boldBytes;
  stbtt_fontinfo regular{}, bold{};
  bool ok = false;

  static bool Load(const std::vector<std::string>& folders, const char* file, std::vector<unsigned char>& bytes,
                   stbtt_fontinfo& info) {
    for (const std::string& folder : folders) {
      std::ifstream in(folder + "/" + file, std::ios::binary);
      if (!in) continue;
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // An empty or unusable file does not end the search: the next folder is tried.
      if (!bytes.empty() && stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        return true;
    }
    return false;
  }

  /// Draws `text` with its baseline at `y`, from `x` (or centred on it), at
  /// most `room` wide (a longer text is cut with "...").
  void Text(Canvas& canvas, const stbtt_fontinfo& font, const std::string& text, float x, float y, float size, Rgb c,
            bool centred, float room) const {
    const float scale = stbtt_ScaleForPixelHeight(&font, size);
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) points.push_back(NextCodePoint(text, i));
    const auto widthOf = [&](const std::vector<std::uint32_t>& cps) {
      float w = 0.0f;
      for (std::uint32_t cp : cps) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, static_cast<int>(cp), &advance, &bearing);
        w += static_cast<float>(advance) * scale;
      }
      return w;
    };
    // Characters go from the end until the rest and the dots fit together. The dots are added even
    // if nothing else is left.
    if (widthOf(points) > room) {
      const std::vector<std::uint32_t> dots = {'.', '.', '.'};
      while (!points.empty() && widthOf(points) + widthOf(dots) > room) points.pop_back();
      points.insert(points.end(), dots.begin(), dots.end());
    }
    float pen = centred ? x - widthOf(points) * 0.5f : x;
    for (std::uint32_t cp : points) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&font, static_cast<int>(cp), &advance, &bearing);
      int w = 0, h = 0, ox = 0, oy = 0;
      unsigned char* bitmap = stbtt_GetCodepointBitmap(&font, scale, scale, static_cast<int>(cp), &w, &h, &ox, &oy);
      // `ox` and `oy` lead from the pen on the baseline to the bitmap's top left corner. The pen
      // itself stays fractional, so rounding errors do not add up along the line.
      const int left = static_cast<int>(std::lround(pen)) + ox, top = static_cast<int>(std::lround(y)) + oy;
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) canvas.Blend(left + i, top + j, c, bitmap[j * w + i] / 255.0f);
      stbtt_FreeBitmap(bitmap, nullptr);
      pen += static_cast<float>(advance) * scale;
    }
  }
};

CardPicture::CardPicture(std::vector<std::string> fontFolders) : folders_(std::move(fontFolders)) {}
// Defined here because unique_ptr needs the complete Fonts to delete it, and the header only
// declares that type.
CardPicture::~CardPicture() = default;

bool CardPicture::Paint(const ShareCard& card, std::vector<std::uint8_t>& rgb, std::string* error) {
  // `fonts_` is set even when loading fails, so later cards do not search the folders again.
  if (!fonts_) {
    fonts_ = std::make_unique<Fonts>();
    fonts_->ok = Fonts::Load(folders_, "DejaVuSans.ttf", fonts_->regularBytes, fonts_->regular) &&
                 Fonts::Load(folders_, "DejaVuSans-Bold.ttf", fonts_->boldBytes, fonts_->bold);
  }
  // Read before the canvas is made, so a failure leaves `rgb` as it was.
  const auto worm = InningsCharts::ReadWorm(card.worm);
  if (!worm) {
    if (error) *error = "the innings's worm cannot be read";
    return false;
  }
  Canvas canvas(rgb);
  constexpr int W = ShareCard::kWidth, H = ShareCard::kHeight;
  canvas.Fill(0, 0, W, H, kOutfield);
  for (int y = 0; y < H; y += 60) canvas.Fill(0, y, W, y + 30, Rgb{15, 77, 41});  // the mown stripes
  canvas.Fill(20, 20, W - 20, H - 20, kCard);

  // The lines on the left, the worm on the right.
  const Fonts& f = *fonts_;
  if (f.ok) {
    const float room = 300.0f;
    f.Text(canvas, f.bold, "Flipper Cricket", 44, 70, 30, kGold, false, room);
    f.Text(canvas, f.bold, card.team, 44, 130, 28, kCream, false, room);
    f.Text(canvas, f.regular, card.format, 44, 168, 22, kCream, false, room);
    f.Text(canvas, f.bold, card.score, 44, 230, 26, kCream, false, room);
    f.Text(canvas, f.regular, card.result, 44, 272, 24, kGold, false, room);
    f.Text(canvas, f.regular, "Howzzat!", 44, 390, 20, kCream, false, room);
  }
  const float px0 = 380, py0 = 50, px1 = W - 44, py1 = H - 60;
  // The dark box reaches further below the plot than above it, to hold the labels under the axis.
  canvas.Fill(static_cast<int>(px0) - 14, static_cast<int>(py0) - 14, static_cast<int>(px1) + 14,
              static_cast<int>(py1) + 34, kPlot);
  int lastBall = 0, topScore = 0;
  for (const auto& p : worm->worm) {
    lastBall = std::max(lastBall, p.ball);
    topScore = std::max(topScore, p.score);
  }
  // Rounds up to a multiple of 6: 31 balls give 36, and 36 stay 36. An empty worm counts as 1 ball
  // and gives 6, so `at` never divides by zero.
  const float xTop = static_cast<float>((std::max(lastBall, 1) + 5) / 6 * 6);
  // Rounds up to a multiple of 10 strictly above both the top score and the target: 49 gives 50,
  // but 50 gives 60.
  const float yTop = static_cast<float>((std::max(topScore, worm->target) + 1 + 9) / 10 * 10);
  const auto at = [&](float ball, float score) {
    // Rows count downwards, so a higher score is subtracted from the bottom edge.
    return std::pair(px0 + (px1 - px0) * ball / xTop, py1 - (py1 - py0) * score / yTop);
  };
  for (int i = 1; i <= 3; ++i) {
    const float y = py1 - (py1 - py0) * static_cast<float>(i) / 4.0f;
    canvas.Line(px0, y, px1, y, 1.0f, kFaint);
  }
  canvas.Line(px0, py0, px0, py1, 2.0f, kCream);
  canvas.Line(px0, py1, px1, py1, 2.0f, kCream);
  if (worm->target > 0) {
    const float y = at(0, static_cast<float>(worm->target)).second;
    // Dashes of 8 pixels with a step of 16; the last is cut at the plot's right edge.
    for (float x = px0; x < px1; x += 16.0f) canvas.Line(x, y, std::min(x + 8.0f, px1), y, 2.0f, kGold);
    if (f.ok)
      f.Text(canvas, f.regular, "target " + std::to_string(worm->target), px0 + 6, std::max(py0, y - 6), 16, kGold,
             false, 200);
  }
  // The line starts at ball 0, score 0, not at the first recorded point.
  auto [lx, ly] = at(0, 0);
  for (const auto& p : worm->worm) {
    const auto [x, y] = at(static_cast<float>(p.ball), static_cast<float>(p.score));
    canvas.Line(lx, ly, x, y, 3.0f, kCream);
    lx = x;
    ly = y;
  }
  // A second pass, so that no later stretch of the line covers a mark. The smaller red disc leaves
  // a cream rim of 1.5 pixels.
  for (const auto& p : worm->worm)
    if (p.wicket) {
      const auto [x, y] = at(static_cast<float>(p.ball), static_cast<float>(p.score));
      canvas.Disc(x, y, 6.0f, kCream);
      canvas.Disc(x, y, 4.5f, kRed);
    }
  if (f.ok) {
    f.Text(canvas, f.regular, "balls", (px0 + px1) * 0.5f, py1 + 24, 16, kCream, true, 200);
    f.Text(canvas, f.regular, std::to_string(static_cast<int>(xTop)), px1 - 10, py1 + 24, 16, kCream, true, 80);
    f.Text(canvas, f.regular, std::to_string(static_cast<int>(yTop)), px0 - 34, py0 + 4, 14, kCream, true, 60);
  }
  return true;
}

}  // namespace fc
