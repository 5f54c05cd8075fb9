/*
 * Draws an innings as one of two charts in the current ImGui window: the score ball by ball as a
 * line, or the runs of each over as bars. `Draw` reserves the space, reads the series and picks
 * the chart. The chart finds the largest values, rounds them up to the ends of its axes and calls
 * `Frame`, which draws the card and returns the `Plot`. Everything after that is placed through
 * this `Plot`, so the figures on the axes and the drawn data share one scale.
 */
#include "platform/window/ChartPainter.h"

#include <algorithm>
#include <cstdio>

#include "engine/InningsCharts.h"
#include "platform/window/PainterStyle.h"
#include "platform/window/UiTheme.h"

namespace fc {

namespace {

using painter_detail::U32;

/// The plot's frame on screen and the numbers it spans.
struct Plot {
  ImVec2 min, max;  // the plotting area, inside the axes
  float xSpan = 1.0f, ySpan = 1.0f;
  ImVec2 At(float x, float y) const {
    // Screen y grows downwards, so values are taken off the bottom edge. With spans of 60 and 50,
    // the point (30, 25) is the middle of the plot.
    return ImVec2(min.x + (max.x - min.x) * x / xSpan, max.y - (max.y - min.y) * y / ySpan);
  }
};

/// A round number at or above `v`, for the top of an axis.
int RoundUp(int v, int step) { return (std::max(v, 1) + step - 1) / step * step; }

void Text(ImDrawList& dl, ImFont* font, ImVec2 at, ImU32 colour, const char* text) {
  dl.AddText(font, font->FontSize, at, colour, text);
}

// `alignRight` is the share of the text's width that lies left of `at`: 1 ends the number there, 0
// starts it there.
void Number(ImDrawList& dl, ImFont* font, ImVec2 at, ImU32 colour, int n, float alignRight) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  const float width = font->CalcTextSizeA(font->FontSize, 1e9f, 0.0f, text).x;
  Text(dl, font, ImVec2(at.x - width * alignRight, at.y), colour, text);
}

/// The card behind the chart, its axes and their end figures; the plot inside.
Plot Frame(ImDrawList& dl, ImFont* font, ImVec2 a, ImVec2 b, float s, int xTop, int yTop, const char* xName) {
  dl.AddRectFilled(a, b, U32(UiTheme::Strip()), 10.0f * s);
  dl.AddRect(a, b, U32(ImVec4(0.97f, 0.94f, 0.84f, 0.14f)), 10.0f * s);
  const float h = font->FontSize;
  char top[16];
  std::snprintf(top, sizeof top, "%d", yTop);
  // The left margin is measured from the top figure, as the only other one on that axis is 0; a
  // score of three digits moves the plot to the right by itself.
  const float left = font->CalcTextSizeA(h, 1e9f, 0.0f, top).x + 10.0f * s;
  Plot p;
  p.min = ImVec2(a.x + left, a.y + h * 0.8f);
  // One and a half lines are kept free below the plot for the end figure and the axis name.
  p.max = ImVec2(b.x - 10.0f * s, b.y - h * 1.5f);
  // `Plot::At` divides by the spans, so they are at least 1 even for an empty chart.
  p.xSpan = static_cast<float>(std::max(xTop, 1));
  p.ySpan = static_cast<float>(std::max(yTop, 1));
  const ImU32 axis = U32(ImVec4(0.97f, 0.94f, 0.84f, 0.55f));
  const ImU32 faint = U32(ImVec4(0.97f, 0.94f, 0.84f, 0.12f));
  const ImU32 label = U32(ImVec4(0.80f, 0.84f, 0.72f, 1.0f));
  for (int i = 1; i <= 3; ++i) {  // quarter lines across the plot
    const float y = p.max.y - (p.max.y - p.min.y) * static_cast<float>(i) / 4.0f;
    dl.AddLine(ImVec2(p.min.x, y), ImVec2(p.max.x, y), faint, 1.0f);
  }
  dl.AddLine(p.min, ImVec2(p.min.x, p.max.y), axis, 1.0f * s);
  dl.AddLine(ImVec2(p.min.x, p.max.y), p.max, axis, 1.0f * s);
  Number(dl, font, ImVec2(p.min.x - 4.0f * s, p.min.y - h * 0.5f), label, yTop, 1.0f);
  Number(dl, font, ImVec2(p.min.x - 4.0f * s, p.max.y - h * 0.5f), label, 0, 1.0f);
  Number(dl, font, ImVec2(p.max.x, p.max.y + 2.0f * s), label, xTop, 1.0f);
  Text(dl, font,
       ImVec2((p.min.x + p.max.x) * 0.5f - font->CalcTextSizeA(h, 1e9f, 0.0f, xName).x * 0.5f, p.max.y + 2.0f * s),
       label, xName);
  return p;
}

void Wicket(ImDrawList& dl, ImVec2 at, float s) {
  dl.AddCircleFilled(at, 3.6f * s, U32(UiTheme::BallRed()), 12);
  dl.AddCircle(at, 3.6f * s, U32(UiTheme::Cream()), 12, 1.0f * s);
}

void Worm(ImDrawList& dl, ImFont* font, ImVec2 a, ImVec2 b, float s, const InningsCharts& c) {
  int lastBall = 0, topScore = 0;
  for (const auto& p : c.worm) {
    lastBall = std::max(lastBall, p.ball);
    topScore = std::max(topScore, p.score);
  }
  const int xTop = RoundUp(lastBall, InningsCharts::kBallsAnOver);
  // The 1 added keeps the highest value below the upper edge: a best of 40 gives an axis to 50,
  // not 40. The target counts too, so its line stays inside the plot.
  const int yTop = RoundUp(std::max(topScore, c.target) + 1, 10);
  const Plot plot = Frame(dl, font, a, b, s, xTop, yTop, "balls");
  if (c.target > 0) {  // the target, dashed, named at its end
    const float y = plot.At(0, static_cast<float>(c.target)).y;
    const float dash = 6.0f * s;
    // Dash and gap are equally long, and the last dash is cut at the plot's right edge.
    for (float x = plot.min.x; x < plot.max.x; x += dash * 2.0f)
      dl.AddLine(ImVec2(x, y), ImVec2(std::min(x + dash, plot.max.x), y), U32(UiTheme::Gold()), 1.5f * s);
    char text[24];
    std::snprintf(text, sizeof text, "target %d", c.target);
    // The name sits above the line, but is held at the card's top edge when the target is near the
    // top of the axis.
    Text(dl, font, ImVec2(plot.min.x + 4.0f * s, std::max(a.y, y - font->FontSize - 1.0f * s)), U32(UiTheme::Gold()),
         text);
  }
  // The line starts at nought before the first ball.
  ImVec2 last = plot.At(0, 0);
  // Points are joined in the order they are stored, with no sorting here.
  for (const auto& p : c.worm) {
    const ImVec2 at = plot.At(static_cast<float>(p.ball), static_cast<float>(p.score));
    dl.AddLine(last, at, U32(UiTheme::Cream()), 2.0f * s);
    last = at;
  }
  // A second pass, so that no later piece of the line runs over a wicket's dot.
  for (const auto& p : c.worm)
    if (p.wicket) Wicket(dl, plot.At(static_cast<float>(p.ball), static_cast<float>(p.score)), s);
}

void Manhattan(ImDrawList& dl, ImFont* font, ImVec2 a, ImVec2 b, float s, const InningsCharts& c) {
  int top = 0, mostWickets = 0;
  for (const auto& o : c.overs) {
    top = std::max(top, o.runs);
    mostWickets = std::max(mostWickets, o.wickets);
  }
  // At least one slot, so that a chart without overs does not divide by zero below.
  const int overs = std::max(static_cast<int>(c.overs.size()), 1);
  // Room above the tallest bar for its wickets' dots.
  const int yTop = RoundUp(top + (mostWickets > 0 ? 1 + top / 4 : 0), 6);
  const Plot plot = Frame(dl, font, a, b, s, overs, yTop, "overs");
  const float slot = (plot.max.x - plot.min.x) / static_cast<float>(overs);
  // A fifth of the slot, but no more than 4 scaled pixels; half of it is left on each side of the
  // bar.
  const float gap = std::min(slot * 0.2f, 4.0f * s);
  for (std::size_t i = 0; i < c.overs.size(); ++i) {
    const float x0 = plot.min.x + slot * static_cast<float>(i) + gap * 0.5f;
    const float x1 = x0 + slot - gap;
    // The top of the bar; its foot is the axis at `plot.max.y`.
    const float y = plot.At(0, static_cast<float>(c.overs[i].runs)).y;
    dl.AddRectFilled(ImVec2(x0, y), ImVec2(x1, plot.max.y), U32(i % 2 ? UiTheme::Gold() : UiTheme::Cream()),
                     std::min(2.0f * s, slot * 0.2f));
    // Dots shrink with narrow bars: at scale 1 a slot of 5 pixels gives a radius of 2.5, a slot of
    // 7.2 or more the full 3.6, and none goes below 1.5.
    const float r = std::min(3.6f * s, std::max(slot * 0.5f, 1.5f));
    // The first dot sits just above the bar and each further one a diameter and a small gap
    // higher. `Wicket` multiplies its scale by 3.6, so passing `r / 3.6f` gives a dot of radius
    // `r`.
    for (int w = 0; w < c.overs[i].wickets; ++w)
      Wicket(dl, ImVec2((x0 + x1) * 0.5f, y - r - 1.0f * s - static_cast<float>(w) * (2.0f * r + 1.0f * s)), r / 3.6f);
  }
}

}  // namespace

void ChartPainter::Draw(const std::string& series, float scale, ImFont* small) {
  const float avail = ImGui::GetContentRegionAvail().x;
  // At scale 1, a width of 600 asks for 252, and a window 800 high holds it to 208. The inner
  // `max` keeps the upper bound from falling below the lower one in a low window, which
  // `std::clamp` does not allow.
  const float height = std::clamp(avail * 0.42f, 110.0f * scale,
                                  std::max(110.0f * scale, ImGui::GetIO().DisplaySize.y * 0.26f));
  // Read before `Dummy`, which moves the cursor past the space it reserves.
  const ImVec2 a = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(avail, height));
  const ImVec2 b(a.x + avail, a.y + height);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  // A series that neither reader accepts draws nothing, but its space stays reserved and the
  // layout below does not shift.
  if (InningsCharts::IsWorm(series)) {
    if (const auto c = InningsCharts::ReadWorm(series)) Worm(dl, small, a, b, scale, *c);
  } else if (const auto c = InningsCharts::ReadManhattan(series)) {
    Manhattan(dl, small, a, b, scale, *c);
  }
}

}  // namespace fc
