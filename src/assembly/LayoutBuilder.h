#pragma once

#include <string>
#include <utility>

#include "engine/Ui.h"
#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc::layout {

using Answers = std::initializer_list<std::pair<WidgetSlot<WidgetKind::Button>*, const char*>>;

/// Where a widget goes: under a laid-out member, or at the top ("" is the
/// root of the screens).
struct Parent {
  template <WidgetKind K>
  Parent(const WidgetSlot<K>& member) : id(member.id()) {}  // NOLINT: a member stands for its widget
  explicit Parent(std::string parent) : id(std::move(parent)) {}
  std::string id;
};
const Parent kTop{std::string()};

/// A small builder so each screen reads as a list of rows. A widget is made
/// from its member: the member gives the id and the kind.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(UiModel& ui) : ui_(ui) {}

  template <WidgetKind K>
  Widget& Add(WidgetSlot<K>& slot, const Parent& parent, const std::string& text = "", const WidgetStyle& style = {}) {
    Widget& w = Make(slot.id(), K, parent, text, style);
    slot.Take(w);
    return w;
  }
  /// Row n (1..N) of a numbered family.
  template <WidgetKind K, std::size_t N>
  Widget& Add(WidgetRows<K, N>& rows, int n, const Parent& parent, const std::string& text = "",
              const WidgetStyle& style = {}) {
    Widget& w = Make(rows.RowId(n), K, parent, text, style);
    rows.Take(n, w);
    return w;
  }
  /// A panel whose children sit side by side.
  Widget& Row(WidgetSlot<WidgetKind::Panel>& slot, const Parent& parent, const WidgetStyle& style = {}) {
    Widget& w = Add(slot, parent, "", style);
    if (w.style.layout == Layout::Column) w.style.layout = Layout::Row;  // a grid or flow given by the caller stays
    return w;
  }
  /// A static caption nobody writes to.
  void Caption(const Parent& parent, const std::string& text, const WidgetStyle& style = {}) {
    Make(parent.id + "_caption" + std::to_string(++captions_), WidgetKind::Label, parent, text, style);
  }
  /// The text of a widget a family made, named after it ("helpPanel3Text").
  void TextOf(const Widget& parent, const std::string& text, const WidgetStyle& style = {}) {
    Make(parent.id() + "Text", WidgetKind::Label, Parent(parent.id()), text, style);
  }
  /// A yes/no question panel: modal, hidden until asked. Its text is the
  /// widget "<panel>_text", or `text`'s where the program writes to it.
  void Question(WidgetSlot<WidgetKind::Panel>& panel, const std::string& question, Answers answers,
                WidgetSlot<WidgetKind::Label>* text = nullptr) {
    Widget& p = Add(panel, kTop, "", {.anchor = Anchor::Center, .width = 0.86f, .modal = true});
    p.shown = false;
    const std::string id = panel.id();
    const WidgetStyle textStyle{.font = Font::Large, .align = Align::Center};
    if (text)
      Add(*text, panel, question, textStyle);
    else
      Make(id + "_text", WidgetKind::Label, panel, question, textStyle);
    Widget& row = Make(id + "_answers", WidgetKind::Panel, panel, "", {.layout = Layout::Row, .align = Align::Center});
    for (auto& [button, caption] : answers) {
      const bool no = std::string(caption) == "No" || std::string(caption) == "Cancel";
      Widget& b = Add(*button, Parent(row.id()), caption, {.role = no ? Role::Ghost : Role::Primary});
      if (no) b.style.back = true;  // Escape and the pad's B answer it
    }
  }

 private:
  Widget& Make(const std::string& id, WidgetKind kind, const Parent& parent, const std::string& text,
               const WidgetStyle& style) {
    Widget& w = ui_.Add(id, kind, parent.id);
    w.text = text;
    w.style = style;
    return w;
  }
  UiModel& ui_;
  int captions_ = 0;
};

}  // namespace fc::layout
