#pragma once

#include "screens/UIManager.h"
#include "support/SceneFixture.h"

namespace fc::test {

/// A headless scene holding every widget the display facade wires (flat,
/// no parents) and one `UIManager`, awake and registered:
///
///   ScreensFixture f;
///   f.ui_manager().UpdateScoreText(3);
///   EXPECT_EQ(f.W("runText").text, "3");
class ScreensFixture : public SceneFixture {
 public:
  explicit ScreensFixture(std::uint64_t seed = 1) : SceneFixture(seed) { AddScreens(); }

  /// Adds the widgets and the facade; call it again after `Reset`.
  void AddScreens() {
    for (const auto& w : UIManager::WidgetTable()) ui().Add(w.id, w.kind);
    manager_ = &scene().CreateObject("UIManager").Attach<UIManager>();
    scene().Settle();
  }

  UIManager& ui_manager() { return *manager_; }
  /// The widget with this id.
  Widget& W(const std::string& id) { return ui().Get(id); }

 private:
  UIManager* manager_ = nullptr;
};

}  // namespace fc::test
