#pragma once

#include <string>
#include <vector>

#include "engine/Ui.h"

namespace fc {

class WidgetMember;

/// One widget a screen declaration names: its id and its kind.
struct WidgetEntry {
  std::string id;
  WidgetKind kind;
};

/// A screen declared once, as a struct whose members are its widgets
/// (`WidgetSlot`, `WidgetRows`). Each member takes its id from its own
/// name, so code reaches a widget by member and a misspelt one does not
/// compile:
///
///   struct SettingsScreen : ScreenDecl {
///     FC_WIDGET(Panel, settingsScreen);
///     FC_WIDGET(Slider, musicSlider);
///   };
///
/// Members enlist with their screen as they are made, in declaration order.
/// A declaration is tied to its own members, so it is neither copied nor
/// moved.
class ScreenDecl {
 public:
  ScreenDecl() = default;
  ScreenDecl(const ScreenDecl&) = delete;
  ScreenDecl& operator=(const ScreenDecl&) = delete;

  /// Points every member at the model's widget of its id. A widget that is
  /// missing, or of another kind, is a fault of the scene set-up: it stops
  /// the program with the id.
  void Wire(UiModel& ui);
  /// Every widget the screen declares, families expanded, in declaration order.
  void Enumerate(std::vector<WidgetEntry>& out) const;

 private:
  friend class WidgetMember;
  std::vector<WidgetMember*> members_;
};

/// What a screen's member does for its screen; see `WidgetSlot`, `WidgetRows`.
class WidgetMember {
 public:
  WidgetMember(const WidgetMember&) = delete;
  WidgetMember& operator=(const WidgetMember&) = delete;
  virtual ~WidgetMember() = default;

  virtual void Wire(UiModel& ui) = 0;
  virtual void Enumerate(std::vector<WidgetEntry>& out) const = 0;

 protected:
  explicit WidgetMember(ScreenDecl& screen) { screen.members_.push_back(this); }
  /// The model's widget `id`, which must be of `kind`.
  static Widget& Resolve(UiModel& ui, const std::string& id, WidgetKind kind);
};

}  // namespace fc
