#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Colour.h"
#include "engine/WidgetStyle.h"

namespace fc {

/// The kinds of retained widget. Behaviours write the model; the window
/// draws it and feeds the user's input back; scripts drive it by id.
enum class WidgetKind {
  Label,         ///< plain text
  RichLabel,     ///< text with a colour
  InputField,    ///< editable one-line text
  Panel,         ///< a group shown and hidden with its children
  Button,        ///< pressed / released / clicked
  DropDown,      ///< plain drop-down list
  RichDropDown,  ///< drop-down list of the rich text kind
  Slider,        ///< a value between a minimum and a maximum
  RawImage,      ///< a picture
  Chart,         ///< a chart drawn from the series its text holds (see InningsCharts)
};

const char* WidgetKindName(WidgetKind k);

/// A decoded picture for a raw-image widget (RGBA, 8 bits a channel).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t version = 0;  ///< bumped on every replacement, for the renderer's cache
};

/// One widget. Its id is stable and unique: the field name the behaviours
/// know it by (`scoreText`, `TTeamHS3`, `helpPanel12`).
class Widget {
 public:
  Widget(std::string id, WidgetKind kind, std::string parent)
      : id_(std::move(id)), kind_(kind), parent_(std::move(parent)) {}

  const std::string& id() const { return id_; }
  WidgetKind kind() const { return kind_; }
  const std::string& parent() const { return parent_; }
  /// The parent widget, or null at the top (set when the model adds it).
  const Widget* parentWidget() const { return up_; }

  // Text of labels, input fields and buttons (a button's caption).
  std::string text;
  Colour colour = Colour::White();
  bool shown = true;        ///< the widget's own flag; see UiModel::IsVisible
  bool interactive = true;  ///< buttons, inputs and lists only take input when set
  std::string caption;      ///< optional static caption the screen shows beside it

  // Drop-down lists.
  std::vector<std::string> options;
  int value() const { return value_; }
  /// Sets the selected index; when it changes, every change handler runs
  /// with the new value (as a person's choice would).
  void SetValue(int v);
  /// Sets the index without running the handlers.
  void SetValueWithoutNotify(int v) { value_ = v; }
  void AddChangeHandler(std::function<void(int)> h) { changeHandlers_.push_back(std::move(h)); }
  void ClearChangeHandlers() { changeHandlers_.clear(); }
  std::size_t changeHandlerCount() const { return changeHandlers_.size(); }

  // Sliders.
  float sliderMin = 0.0f;
  float sliderMax = 1.0f;
  float sliderValue = 0.0f;
  std::function<void(float)> onSliderChanged;

  // Buttons: bindings set by the scene.
  std::function<void()> onClick;
  std::function<void()> onPress;
  std::function<void()> onRelease;
  std::string operation;  ///< name of the operation a control calls, for --list-controls

  // Input fields: called when the user finishes editing (the text is set).
  std::function<void(const std::string&)> onEndEdit;

  // Raw images.
  std::shared_ptr<Image> image;

  /// Downloads in flight for this widget (a list's entries, a picture);
  /// while above 0 the window draws a small "loading" mark on it.
  int loading = 0;

  // How the window lays it out and draws it (the scene sets it; the model ignores it).
  WidgetStyle style;

 private:
  friend class UiModel;
  std::string id_;
  WidgetKind kind_;
  std::string parent_;
  const Widget* up_ = nullptr;
  int value_ = 0;
  std::vector<std::function<void(int)>> changeHandlers_;
};

/// Every widget of the scene, by id, in creation order.
class UiModel {
 public:
  /// Creates a widget. Asserts that the id is new and that the parent exists.
  Widget& Add(const std::string& id, WidgetKind kind, const std::string& parent = "");
  Widget& Get(const std::string& id);  ///< the widget; aborts with the id if missing
  const Widget& Get(const std::string& id) const;
  Widget* Find(const std::string& id);
  const Widget* Find(const std::string& id) const;
  bool Has(const std::string& id) const { return byId_.count(id) > 0; }

  /// True when the widget and all its ancestors are shown.
  bool IsVisible(const std::string& id) const;
  /// The same for a widget of this model, without a lookup by id.
  static bool IsVisible(const Widget& w);
  std::vector<Widget*> Children(const std::string& parent);
  const std::vector<std::unique_ptr<Widget>>& all() const { return widgets_; }

  // --- the control point ---
  // What a control does when used (a click, a choice, an edit ended) is an
  // action, and every action runs at one point of the frame: its start
  // (see Scene::Frame). An action given while a frame runs (the window sees
  // clicks as it draws) waits there for the next frame's start; one given
  // between frames (a script, a test, the autoplay's menu pilot) runs at
  // once, which is that same moment. So the window and a script see the
  // same order of events.
  /// Queues a control's action; see above.
  void QueueAction(std::function<void()> action);
  /// Runs the actions queued, in the order they came (the frame's control point).
  [[gnu::hot]] void RunActions();
  /// Held while a frame runs: actions wait for the next control point.
  void HoldActions(bool held) { holdActions_ = held; }

  // --- input, as a person gives it; these check visibility and interactivity
  // now and queue the control's action ---
  /// Clicks a button: press, release, click. False when it cannot be clicked.
  bool Click(Widget& w);
  bool Press(Widget& w);
  bool Release(Widget& w);
  bool Type(Widget& w, const std::string& text);
  bool Choose(Widget& w, int index);
  /// The same by id: false when there is no such widget.
  bool Click(const std::string& id);
  bool Press(const std::string& id);
  bool Release(const std::string& id);
  bool Type(const std::string& id, const std::string& text);
  bool Choose(const std::string& id, int index);
  /// A person can use it now: shown (with its parents) and interactive.
  static bool Usable(const Widget& w) { return IsVisible(w) && w.interactive; }

 private:
  std::vector<std::unique_ptr<Widget>> widgets_;
  std::map<std::string, Widget*> byId_;
  std::vector<std::function<void()>> actions_;
  bool holdActions_ = false;
  bool runningActions_ = false;
};

}  // namespace fc
