#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "engine/ScreenDecl.h"

namespace fc {

/// A numbered family of `N` widgets of kind `K` in a screen declaration:
/// row n (1..N) has the id prefix + n + suffix ("TTeamHS3", "Bat3name").
/// Index i holds row i + 1, as the family's arrays always have.
template <WidgetKind K, std::size_t N>
class WidgetRows : public WidgetMember {
 public:
  static constexpr WidgetKind kind = K;

  WidgetRows(ScreenDecl& screen, const char* prefix, const char* suffix = "")
      : WidgetMember(screen), prefix_(prefix), suffix_(suffix) {}

  /// The id of row n, 1..N.
  std::string RowId(int n) const { return prefix_ + std::to_string(n) + suffix_; }

  Widget* operator[](std::size_t i) const { return rows_[i]; }
  static constexpr std::size_t size() { return N; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  operator std::span<Widget* const>() const { return rows_; }

  /// Takes the widget the layout has just made for row n.
  void Take(int n, Widget& w) { rows_[static_cast<std::size_t>(n) - 1] = &w; }

  void Wire(UiModel& ui) override {
    for (int n = 1; n <= static_cast<int>(N); ++n) Take(n, Resolve(ui, RowId(n), K));
  }
  void Enumerate(std::vector<WidgetEntry>& out) const override {
    for (int n = 1; n <= static_cast<int>(N); ++n) out.push_back({RowId(n), K});
  }

 private:
  const char* prefix_;
  const char* suffix_;
  std::array<Widget*, N> rows_{};
};

}  // namespace fc

/// Declares a numbered family of a screen: `FC_WIDGET_ROWS(RichLabel, THS, 7);`
/// is "THS1" … "THS7".
#define FC_WIDGET_ROWS(Kind, name, count) \
  ::fc::WidgetRows<::fc::WidgetKind::Kind, count> name { *this, #name }
