/*
 * Keeps a scene's widgets as a tree found by id and turns user input into queued actions. Each
 * input call checks at once that the widget is usable, then hands its handlers to QueueAction,
 * which runs them immediately or leaves them for the next RunActions. Queued actions hold
 * references to widgets, so a widget must outlive the actions queued for it.
 */
#include "engine/Ui.h"

#include "engine/NameCap.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace fc {

const char* WidgetKindName(WidgetKind k) {
  switch (k) {
    case WidgetKind::Label: return "label";
    case WidgetKind::RichLabel: return "rich-label";
    case WidgetKind::InputField: return "input";
    case WidgetKind::Panel: return "panel";
    case WidgetKind::Button: return "button";
    case WidgetKind::DropDown: return "drop-down";
    case WidgetKind::RichDropDown: return "rich-drop-down";
    case WidgetKind::Slider: return "slider";
    case WidgetKind::RawImage: return "raw-image";
    case WidgetKind::Chart: return "chart";
  }
  return "?";
}

void Widget::SetValue(int v) {
  // Setting the current value again runs no handlers, which also ends a chain of handlers that set
  // each other's lists to matching values.
  if (v == value_) return;
  value_ = v;
  // Handlers may add handlers (a list registering itself); iterate over a copy.
  auto handlers = changeHandlers_;
  // A handler added during this loop first runs at the next change; one cleared meanwhile still
  // runs now.
  for (auto& h : handlers) h(v);
}

Widget& UiModel::Add(const std::string& id, WidgetKind kind, const std::string& parent) {
  if (byId_.count(id)) {
    std::fprintf(stderr, "UiModel: widget id '%s' used twice\n", id.c_str());
    std::abort();
  }
  // Parents must be added before their children, so the parent links can never form a cycle.
  if (!parent.empty() && !byId_.count(parent)) {
    std::fprintf(stderr, "UiModel: widget '%s' names a missing parent '%s'\n", id.c_str(), parent.c_str());
    std::abort();
  }
  widgets_.push_back(std::make_unique<Widget>(id, kind, parent));
  widgets_.back()->up_ = parent.empty() ? nullptr : byId_[parent];
  byId_[id] = widgets_.back().get();
  return *widgets_.back();
}

Widget* UiModel::Find(const std::string& id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

const Widget* UiModel::Find(const std::string& id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

Widget& UiModel::Get(const std::string& id) {
  Widget* w = Find(id);
  if (!w) {
    std::fprintf(stderr, "UiModel: no widget '%s' in this scene\n", id.c_str());
    std::abort();
  }
  return *w;
}

// The cast is harmless: the other overload only looks the widget up.
const Widget& UiModel::Get(const std::string& id) const { return const_cast<UiModel*>(this)->Get(id); }

bool UiModel::IsVisible(const std::string& id) const {
  const Widget* w = Find(id);
  return w && IsVisible(*w);
}

bool UiModel::IsVisible(const Widget& w) {
  for (const Widget* at = &w; at; at = at->up_)
    if (!at->shown) return false;
  return true;
}

std::vector<Widget*> UiModel::Children(const std::string& parent) {
  std::vector<Widget*> out;
  // Direct children only, in creation order; an empty parent name yields the top-level widgets.
  for (auto& w : widgets_)
    if (w->parent() == parent) out.push_back(w.get());
  return out;
}

void UiModel::QueueAction(std::function<void()> action) {
  actions_.push_back(std::move(action));
  // Outside a held frame the action finishes before this call returns. During a pass it is only
  // appended, because the loop in RunActions will reach it.
  if (!holdActions_ && !runningActions_) RunActions();
}

void UiModel::RunActions() {
  // An action may use a control in turn (a handler that chooses in another
  // list): that one queues behind and runs in this same pass.
  runningActions_ = true;
  // Indexed, with the size read again each round, because an action may append to the list and
  // reallocate it.
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Moved out first, so a reallocation cannot relocate the function while it is running.
    auto action = std::move(actions_[i]);
    action();
  }
  actions_.clear();
  runningActions_ = false;
}

bool UiModel::Press(Widget& w) {
  if (!Usable(w)) return false;
  // Usability is not checked again when the action runs.
  QueueAction([&w] {
    if (w.onPress) w.onPress();
  });
  return true;
}

bool UiModel::Release(Widget& w) {
  if (!Usable(w)) return false;
  QueueAction([&w] {
    if (w.onRelease) w.onRelease();
  });
  return true;
}

bool UiModel::Click(Widget& w) {
  if (!Usable(w)) return false;
  QueueAction([&w] {
    if (w.onPress) w.onPress();
    if (w.onRelease) w.onRelease();
    if (w.onClick) w.onClick();
  });
  return true;
}

bool UiModel::Type(Widget& w, const std::string& text) {
  if (!Usable(w) || w.kind() != WidgetKind::InputField) return false;
  // The field shows what was typed at once, cut to the name cap (every
  // input of the game takes a name or a short number); ending the edit is
  // the action.
  w.text = CapName(text);
  // The action carries its own copy, so two edits queued in one frame each report their own text.
  QueueAction([&w, typed = w.text] {
    if (w.onEndEdit) w.onEndEdit(typed);
  });
  return true;
}

bool UiModel::Choose(Widget& w, int index) {
  if (!Usable(w)) return false;
  if (w.kind() == WidgetKind::Slider) {
    // A slider cannot be pulled past its ends.
    w.sliderValue = std::clamp(static_cast<float>(index), w.sliderMin, w.sliderMax);
    // The slider moves at once and only its handler waits. With the default range 0 to 1, index 5
    // stores and reports 1. The handler runs even if the value did not change.
    QueueAction([&w, value = w.sliderValue] {
      if (w.onSliderChanged) w.onSliderChanged(value);
    });
    return true;
  }
  if (w.kind() != WidgetKind::DropDown && w.kind() != WidgetKind::RichDropDown) return false;
  // Unlike a slider, a list keeps its old value until the action runs. Choosing the current index
  // still returns true, but notifies nobody.
  QueueAction([&w, index] { w.SetValue(index); });
  return true;
}

bool UiModel::Press(const std::string& id) {
  Widget* w = Find(id);
  return w && Press(*w);
}
bool UiModel::Release(const std::string& id) {
  Widget* w = Find(id);
  return w && Release(*w);
}
bool UiModel::Click(const std::string& id) {
  Widget* w = Find(id);
  return w && Click(*w);
}
bool UiModel::Type(const std::string& id, const std::string& text) {
  Widget* w = Find(id);
  return w && Type(*w, text);
}
bool UiModel::Choose(const std::string& id, int index) {
  Widget* w = Find(id);
  return w && Choose(*w, index);
}

}  // namespace fc
