#pragma once

#include "engine/ScreenDecl.h"

namespace fc {

/// One widget of a screen declaration, of kind `K`. It reads as the widget
/// (`slot->text`, `*slot`, or a `Widget*`) once wired or laid out; its id
/// is the member's name (see FC_WIDGET).
template <WidgetKind K>
class WidgetSlot : public WidgetMember {
 public:
  static constexpr WidgetKind kind = K;

  WidgetSlot(ScreenDecl& screen, const char* id) : WidgetMember(screen), id_(id) {}

  const char* id() const { return id_; }
  Widget* get() const { return widget_; }
  Widget* operator->() const { return widget_; }
  Widget& operator*() const { return *widget_; }
  operator Widget*() const { return widget_; }

  /// Takes the widget the layout has just made for this member.
  void Take(Widget& w) { widget_ = &w; }

  void Wire(UiModel& ui) override { widget_ = &Resolve(ui, id_, K); }
  void Enumerate(std::vector<WidgetEntry>& out) const override { out.push_back({id_, K}); }

 private:
  const char* id_;
  Widget* widget_ = nullptr;
};

}  // namespace fc

/// Declares a widget member of a screen: `FC_WIDGET(Button, playT20Button);`
/// is the button whose id is "playT20Button".
#define FC_WIDGET(Kind, name) \
  ::fc::WidgetSlot<::fc::WidgetKind::Kind> name { *this, #name }
